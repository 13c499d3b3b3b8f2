#include "date/CalendarHelpers.h"
#include "date/DateParsing.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/NumberReading.h"
#include "datetools/DateSeparators.h"
#include "datetools/DateTools.h"
#include "datetools/DayRange.h"
#include "datetools/InputMessages.h"
#include "datetools/Narrowing.h"
#include "datetools/ProgramState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The years the year command jumps to.
constexpr int FirstJumpYear = 1584;
constexpr int LastJumpYear = 9899;

// A settings command's value starts at this character (counting from 1):
// "SET SPAN n", "SET EXCL n", "SET FDOW MON".
constexpr std::size_t SettingValueStart = 10;

std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Characters first..first+count-1, counted from 1; those past the end are
// absent.
std::string Characters(const std::string& text, std::size_t first, std::size_t count)
{
    return first - 1 < text.size() ? text.substr(first - 1, count) : std::string();
}

// The text cut at each separator into at most three fields; text after a
// third separator is dropped, missing fields are empty.
std::vector<std::string> ThreeFields(std::string_view text, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 3) {
        const std::size_t end = text.find(separator, start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    fields.resize(3);
    return fields;
}

// Moving a date of years 1..9999 by more months than those years hold
// always leaves them; anything smaller is left to AddMonths to judge.
DateTime ShiftedByMonths(DateTime date, int64_t months)
{
    constexpr int64_t MonthsOfAllYears = 12 * 9999;
    if (months > MonthsOfAllYears || months < -MonthsOfAllYears)
        throw EConvertError(InvalidDateMessage);
    return AddMonths(date, static_cast<int>(months));
}

DateTime ShiftedByDays(DateTime date, int64_t days)
{
    return CheckedDate(static_cast<long double>(date) + static_cast<long double>(days));
}

}  // namespace

void DateTools::ProcessInput()
{
    if (Host.InputText().empty()) {
        StepDays(0);
        return;
    }
    const std::string text = UpperAscii(Host.InputText());
    Host.SetInputText(text);
    const bool separator = HasDateSeparator(text);

    if (const RealReading number = ReadReal(text); number.Valid) {
        StepDays(State.Settings.StepInWeeks ? 7 * number.Value : number.Value);
        return;
    }
    if (Contains(text, ",")) {
        OffsetForm(text);
        return;
    }
    if (separator) {
        try {
            const DateTime date = FmtStrToDate(CurrentLocale().ShortDatePicture, text);
            Host.SetDate(date);
            StepDays(0);
        } catch (const EConvertError&) {
            // Selected, as after an input error, so that typing replaces it.
            Host.SetRightPanelText(ConvertErrorMessage);
            Host.FocusInput();
            Host.SelectAllInput();
        }
        return;
    }
    if (text.front() == 'Y') {
        YearForm(text);
        return;
    }
    if (Contains(text, "SET")) {
        SettingsForm(text);
        return;
    }
    if (Contains(text, "'")) {
        ProjectionForm(text);
        return;
    }
    Host.SetRightPanelText(InputErrorMessage);
    Host.FocusInput();
    Host.SelectAllInput();
}

// "y,m,d" moves by years and months, then days; "-y,m,d" by days, then
// years and months, so that it takes the first form back.
void DateTools::OffsetForm(const std::string& text)
{
    const int64_t sign = text.front() == '-' ? -1 : 1;
    const std::vector<std::string> fields = ThreeFields(std::string_view(text).substr(sign < 0 ? 1 : 0), ',');
    const int64_t years = ReadInteger(fields[0]).Value;
    const int64_t months = (12 * years + ReadInteger(fields[1]).Value) * sign;
    const int64_t days = ReadInteger(fields[2]).Value * sign;

    // Both moves are worked out before the calendar changes, so a move
    // that leaves years 1..9999 changes nothing.
    const DateTime start = Host.GetDate();
    const DateTime date = sign > 0 ? ShiftedByDays(ShiftedByMonths(start, months), days)
                                   : ShiftedByMonths(ShiftedByDays(start, days), months);
    Host.SetDate(date);
    StepDays(0);
}

// "Y2010" keeps month and day in another year; 29 February becomes
// 28 February in a common year. A year outside the jump range does nothing.
void DateTools::YearForm(const std::string& text)
{
    const int year = ReadInteger(Characters(text, 2, 4)).Value;
    if (year < FirstJumpYear || year > LastJumpYear)
        return;
    DateTime date = Host.GetDate();
    const YearMonthDay day = BreakDate(date);
    if (day.Month == 2 && day.Day == 29 && !LeapYear(year))
        date -= 1;
    Host.SetDate(WithYear(date, year));
    StepDays(0);
}

void DateTools::SettingsForm(const std::string& text)
{
    if (Contains(text, "SPAN")) {
        State.Settings.SpanThreshold = ReadReal(Characters(text, SettingValueStart, 12)).Value;
    } else if (Contains(text, "EXCL")) {
        const long double value = ReadReal(Characters(text, SettingValueStart, 6)).Value;
        State.Settings.SpanExclusion = value == 0 ? 0 : -1;
    } else if (Contains(text, "JD")) {
        State.Settings.StatusForm = 3;  // the utility library's Julian date
    } else if (Contains(text, "FDOW")) {
        const std::string day = Characters(text, SettingValueStart, 6);
        if (Contains(day, "MON")) {
            Host.SetFirstDayOfWeek(FirstDayOfWeek::Monday);
            State.Settings.FirstDay = 2;
        } else if (Contains(day, "SUN")) {
            Host.SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
            State.Settings.FirstDay = 1;
        }
    }
    StepDays(0);
}

// "a'b'c" steps by the days the utility library projects from a, b and c,
// and shows the typed text. Without the library nothing happens; a library
// without the projection steps by no days.
void DateTools::ProjectionForm(const std::string& text)
{
    const std::vector<std::string> fields = ThreeFields(text, '\'');
    const auto value = [&](std::size_t i) { return NarrowToDouble(ReadReal(fields[i]).Value); };
    const HoursProjection projection = Host.ProjectHours(value(0), value(1), value(2));
    if (!projection.LibraryLoaded)
        return;
    StepDays(projection.Days.value_or(0));
    Host.SetRightPanelText(text);
}
