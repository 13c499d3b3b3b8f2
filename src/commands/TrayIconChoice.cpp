#include "commands/TrayIconChoice.h"

#include <optional>
#include <string>

namespace {

constexpr int SundayShift = 31;

// The five dates with a picture of their own in every library style.
std::optional<int> FixedDayIconNumber(int month, int day)
{
    struct FixedDay {
        int Month;
        int Day;
        int Number;
    };
    static constexpr FixedDay fixedDays[] = {
        {1, 1, 0},      // New Year
        {3, 17, 100},   // St Patrick's Day
        {7, 4, 101},    // Independence Day
        {10, 31, 102},  // Halloween
        {12, 25, 103},  // Christmas
    };
    for (const FixedDay& fixed : fixedDays) {
        if (fixed.Month == month && fixed.Day == day)
            return fixed.Number;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path UserIconFile(const std::string& folder, int number)
{
    // No folder chosen means no user icons, not icons in whatever folder
    // the program happens to run in.
    if (folder.empty())
        return {};
    return std::filesystem::path(folder) / (std::to_string(number) + ".ico");
}

int SundayShiftedDay(DateTime today)
{
    const int day = BreakDate(today).Day;
    return WeekdayNumber(today) == 1 ? day + SundayShift : day;
}

int ApplicationIconNumber(DateTime today)
{
    return BreakDate(today).Day;
}

TrayIconSource ChooseTrayIcon(DateTime today, int style, const std::string& userIconFolder, const FileExists& exists)
{
    const YearMonthDay date = BreakDate(today);
    if (style != UserIconFolderStyle) {
        if (const std::optional<int> fixed = FixedDayIconNumber(date.Month, date.Day))
            return {TrayIconSource::Kind::Library, *fixed, {}};
        return {TrayIconSource::Kind::Library, SundayShiftedDay(today) + style, {}};
    }
    if (userIconFolder.empty())
        return {};
    for (const int number : {SundayShiftedDay(today), date.Day}) {
        std::filesystem::path file = UserIconFile(userIconFolder, number);
        if (exists(file))
            return {TrayIconSource::Kind::File, number, std::move(file)};
    }
    return {};
}
