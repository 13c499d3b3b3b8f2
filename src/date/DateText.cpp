/*
 * Renders a date through a picture string. The date is broken up once into calendar, weekday and
 * time parts; the picture is then walked element by element, each appending to one shared output
 * string. An element that stands for a locale picture starts the same walk again with a flag that
 * stops further expansion. Elements depend on their neighbours: an m can mean minutes after an
 * hour, and an hour takes its 12-hour form from an am/pm element further on.
 */
#include "date/DateText.h"

#include "date/Locale.h"
#include "date/PictureElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int64_t MillisecondsPerDay = 86'400'000;

struct TimeParts {
    int Hour;
    int Minute;
    int Second;
    int Millisecond;
};

// The time of day in milliseconds, rounded half up, but never up into the
// next day. Rounded by hand in the usual case: the status bar writes a time
// at every start, and the maths library's rounding code lies far from
// everything else that the start runs.
int64_t MillisecondsOfDay(DateTime date)
{
    const double scaled = TimeOfDay(date) * MillisecondsPerDay;
    // The negated range also catches a value that is not a number. Past this test the cast below
    // is in range and simply drops the fraction.
    if (!(scaled >= 0 && scaled < MillisecondsPerDay))
        return std::min<int64_t>(std::llround(scaled), MillisecondsPerDay - 1);
    auto whole = static_cast<int64_t>(scaled);
    if (scaled - static_cast<double>(whole) >= 0.5)
        ++whole;
    // 86,399,999.7 rounds up to 86,400,000 and is cut back to 86,399,999, which is 23:59:59.999;
    // without the limit the hour would become 24.
    return std::min(whole, MillisecondsPerDay - 1);
}

// All four parts come from one rounded count, so a carry from rounding reaches seconds, minutes
// and hours together. For example, 45,296,789 ms gives 12, 34, 56 and 789.
TimeParts BreakTime(DateTime date)
{
    const int64_t ms = MillisecondsOfDay(date);
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
            static_cast<int>(ms % 1000)};
}

// The width only pads and never cuts: 7 with two digits gives "07", 2024 with two stays "2024".
// The sign is not counted, so -5 with four digits gives "-0005".
void AppendNumber(std::string& out, int64_t value, int minDigits)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // A 64-bit value has at most 19 digits, so the conversion always fits.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    if (length < minDigits)
        out.append(static_cast<std::size_t>(minDigits - length), '0');
    out.append(digits, end);
}

int Hour12(int hour)
{
    // Hours 0 and 12 both leave 0 and are written as 12; 13 becomes 1.
    const int hour12 = hour % 12;
    return hour12 == 0 ? 12 : hour12;
}

// Renders one date; Write is called again, one level down, for the
// elements that stand for a whole picture of the locale.
class DateWriter {
public:
    DateWriter(const LocaleValues& locale, DateTime date)
        : locale_(locale)
        , date_(BreakDate(date))
        , weekday_(WeekdayNumber(date))
        , time_(BreakTime(date))
    {
    }

    // The caller's own picture comes in with expanded false, a picture taken from the locale with
    // expanded true.
    void Write(std::string_view picture, bool expanded, std::string& out) const
    {
        // Only a caller's empty picture turns into c; an empty locale picture writes nothing.
        if (picture.empty() && !expanded)
            picture = "c";
        std::size_t lastAmPm = 0;  // one past the start of the last am/pm element; 0 for none
        bool amPmScanned = false;
        bool afterHour = false;
        for (std::size_t position = 0; position < picture.size();) {
            const PictureElement element = ReadPictureElement(picture, position);
            // The search for am/pm waits for the first hour element and runs once per picture, so
            // pictures without hours skip it.
            if (element.Kind == ElementKind::Hour && !amPmScanned) {
                lastAmPm = EndOfLastAmPm(picture);
                amPmScanned = true;
            }
            // In "h am/pm" the am/pm starts at 2, so the mark is 3 and the hour at 0 uses the
            // 12-hour clock. An hour placed after the last am/pm keeps the 24-hour clock.
            const bool twelveHour = lastAmPm > position;
            WriteElement(element, afterHour, twelveHour, expanded, out);
            // Elements that are not letter elements leave the flag alone, so an hour still governs
            // an m that follows beyond them.
            if (IsLetterElement(element.Kind))
                afterHour = element.Kind == ElementKind::Hour;
            // Each element must have a length of at least 1, or this loop would not end.
            position += element.Length;
        }
    }

private:
    static std::size_t EndOfLastAmPm(std::string_view picture)
    {
        // Steps by whole elements just as Write does, so positions compare directly and an am/pm
        // within quoted text is not counted.
        std::size_t last = 0;
        for (std::size_t position = 0; position < picture.size();) {
            const PictureElement element = ReadPictureElement(picture, position);
            if (element.Kind == ElementKind::AmPmFromPicture || element.Kind == ElementKind::AmPmFromLocale)
                last = position + 1;
            position += element.Length;
        }
        return last;
    }

    void WriteElement(const PictureElement& element, bool afterHour, bool twelveHour, bool expanded,
                      std::string& out) const
    {
        const int count = element.Count;
        switch (element.Kind) {
        case ElementKind::Literal:
        case ElementKind::Quoted:
            out += element.Text;
            break;
        case ElementKind::DateSeparator:
            out += locale_.DateSeparatorChar;
            break;
        case ElementKind::TimeSeparator:
            out += locale_.TimeSeparatorChar;
            break;
        case ElementKind::Day:
            WriteDay(count, expanded, out);
            break;
        case ElementKind::Month:
            // Only m and mm turn into minutes after an hour; three or more letters still name the
            // month.
            if (afterHour && count <= 2)
                AppendNumber(out, time_.Minute, count);
            else
                WriteMonth(count, out);
            break;
        case ElementKind::Year:
            // 2005 gives "05" and 1987 gives "87"; the absolute value keeps the remainder from
            // going negative for years before 0. Longer counts write at least four digits, so 987
            // becomes "0987".
            if (count <= 2)
                AppendNumber(out, std::abs(date_.Year) % 100, 2);
            else
                AppendNumber(out, date_.Year, 4);
            break;
        case ElementKind::Hour:
            AppendNumber(out, twelveHour ? Hour12(time_.Hour) : time_.Hour, std::min(count, 2));
            break;
        case ElementKind::Minute:
            AppendNumber(out, time_.Minute, std::min(count, 2));
            break;
        case ElementKind::Second:
            AppendNumber(out, time_.Second, std::min(count, 2));
            break;
        case ElementKind::Millisecond:
            // The count is a minimum width, not a precision: 7 ms is "7" with one letter and "007"
            // with three.
            AppendNumber(out, time_.Millisecond, std::min(count, 3));
            break;
        case ElementKind::Time:
            // Within a locale picture this element writes nothing. Otherwise a locale time picture
            // that contains it would call Write without end; the date elements have the same
            // guard.
            if (!expanded)
                Write(count == 1 ? locale_.ShortTimePicture : locale_.LongTimePicture, true, out);
            break;
        case ElementKind::DateAndTime:
            if (!expanded)
                WriteDateAndTime(out);
            break;
        case ElementKind::AmPmFromPicture:
            WritePictureAmPm(element.Text, out);
            break;
        case ElementKind::AmPmFromLocale:
            out += time_.Hour < 12 ? locale_.TimeAmText : locale_.TimePmText;
            break;
        case ElementKind::DayName:
            // Weekday numbers start at 1 and the name tables at 0, hence the subtraction.
            out += count == 3 ? locale_.DayAbbreviations[weekday_ - 1] : locale_.DayNames[weekday_ - 1];
            break;
        case ElementKind::EraYear:
            // Years here are counted from the Gregorian era's start.
            AppendNumber(out, date_.Year, std::min(count, 2));
            break;
        case ElementKind::EraName:
            out += locale_.EraName;
            break;
        }
    }

    void WriteDay(int count, bool expanded, std::string& out) const
    {
        switch (count) {
        case 1:
        case 2:
            AppendNumber(out, date_.Day, count);
            break;
        case 3:
            out += locale_.DayAbbreviations[weekday_ - 1];
            break;
        case 4:
            out += locale_.DayNames[weekday_ - 1];
            break;
        case 5:
            if (!expanded)
                Write(locale_.ShortDatePicture, true, out);
            break;
        // Six or more letters all select the long date picture.
        default:
            if (!expanded)
                Write(locale_.LongDatePicture, true, out);
            break;
        }
    }

    void WriteMonth(int count, std::string& out) const
    {
        if (count <= 2)
            AppendNumber(out, date_.Month, count);
        else if (count == 3)
            out += locale_.MonthAbbreviations[date_.Month - 1];
        else
            out += locale_.MonthNames[date_.Month - 1];
    }

    void WriteDateAndTime(std::string& out) const
    {
        Write(locale_.ShortDatePicture, true, out);
        // Midnight gets the date alone. The parts are already rounded, so a time under half a
        // millisecond counts as midnight too.
        const bool hasTime = time_.Hour != 0 || time_.Minute != 0 || time_.Second != 0 || time_.Millisecond != 0;
        if (hasTime) {
            out += ' ';
            Write(locale_.LongTimePicture, true, out);
        }
    }

    // "am/pm" writes its first or last two letters, "a/p" its first or last
    // letter, each in the case the picture gives it.
    void WritePictureAmPm(std::string_view text, std::string& out) const
    {
        const bool beforeNoon = time_.Hour < 12;
        // Five characters mean the "am/pm" form, with its second half at index 3; the "a/p" form
        // has its second letter at index 2.
        if (text.size() == 5)
            out += beforeNoon ? text.substr(0, 2) : text.substr(3, 2);
        else
            out += beforeNoon ? text.substr(0, 1) : text.substr(2, 1);
    }

    // Held by reference, so a writer must not outlive the locale values it was given.
    const LocaleValues& locale_;
    YearMonthDay date_;
    int weekday_;
    TimeParts time_;
};

}  // namespace

std::string DateText(const std::string& picture, DateTime date)
{
    std::string out;
    out.reserve(picture.size() + 16);
    // The writer lives for this one statement, and its recursive calls all append to the same
    // string.
    DateWriter(CurrentLocale(), date).Write(picture, false, out);
    return out;
}

std::string ShortDateText(DateTime date)
{
    return DateText(CurrentLocale().ShortDatePicture, date);
}
