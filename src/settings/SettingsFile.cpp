/*
 * Converts between the text of the settings file and the program's state, in both directions.
 * Reading drops a byte-order mark, splits the text into lines and lets the latest section line
 * decide what becomes of the lines after it: settings go key by key into the state or the target,
 * excluded dates and foreign sections are stored as lines. Writing puts out the same keys, then
 * the dates, then the foreign sections, so a text that was read can be written back with them.
 * Real numbers have their own fixed form, built by FloatText so that ReadReal can take it back.
 */
#include "settings/SettingsFile.h"

#include "date/ListedDate.h"
#include "date/NumberReading.h"
#include "settings/FontText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr const char* SettingsSection = "[Settings]";
constexpr const char* ExclusionsSection = "[Exclusions]";
constexpr char EndOfFileMark = 26;  // Ctrl-Z

// Index i here, in FontKeys and in CalendarStyles means the same look, for reading and for
// writing. Reordering one array alone would give a look the colour or font of another.
constexpr std::array<const char*, 6> ColorKeys = {"TodayPColor", "WknoPColor", "DayNoPColor",
                                                  "WkdPColor",   "WkEPColor",  "IndPColor"};
constexpr std::array<const char*, 6> FontKeys = {"TodayPFont", "WknoPFont", "DayNoPFont",
                                                 "WkdPFont",   "WkEPFont",  "IndPFont"};

// CR LF, a lone CR and a lone LF each end a line; Ctrl-Z ends the text.
std::vector<std::string> SplitLines(std::string_view text)
{
    // Cut before splitting, so nothing after the mark can become a line, not even a section line.
    const size_t end = text.find(EndOfFileMark);
    if (end != std::string_view::npos)
        text = text.substr(0, end);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // The LF of a CR LF pair is skipped here; otherwise it would end a second, empty line and
        // shift the line numbers reported for unreadable dates.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end still counts, while a text that ends in a line end gets no
    // extra empty line.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// Takes off spaces and tabs at both ends. The result is a view into the caller's text, so it must
// not outlive that text.
std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

// The closing bracket is not asked for: "[Settings" is a section line too, but SectionOf then
// finds it to be Other.
bool IsSectionLine(const std::string& line)
{
    const std::string_view content = Trimmed(line);
    return !content.empty() && content.front() == '[';
}

// None holds until the first section line; lines met in that state are dropped by
// ReadSettingsText.
enum class Section { None, Settings, Exclusions, Other };

bool SameLetters(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts keep bytes above 127 from reaching std::tolower as negative values, which it does not
    // accept.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A section line as an editor or a hand writes it: blanks around it and
// the name in any case.
Section SectionOf(const std::string& line)
{
    const std::string_view content = Trimmed(line);
    if (SameLetters(content, SettingsSection))
        return Section::Settings;
    if (SameLetters(content, ExclusionsSection))
        return Section::Exclusions;
    return Section::Other;
}

void ApplyIfValid(const std::string& value, int32_t& field)
{
    const IntegerReading reading = ReadInteger(value);
    if (reading.Valid)
        field = reading.Value;
}

// Finds the field for one key and stores the value if it reads. Unlike section names, keys must
// match in case, and an unknown key falls through to the end without effect.
void ApplySetting(std::string_view key, const std::string& value, SavedSettings& state, SettingsFileTarget& target)
{
    UserSettings& settings = state.Settings;
    // Numbers read with blanks around them left out ("AddExclude=1 " is 1);
    // texts (pictures, paths, fonts) are taken as they stand.
    const std::string number(Trimmed(value));
    const IntegerReading integer = ReadInteger(number);
    const auto flag = [&](bool& field) {
        // A valid number other than 1 clears the flag, so 2 means false; an invalid one leaves the
        // field as it was.
        if (integer.Valid)
            field = integer.Value == 1;
    };
    const auto real = [&](long double& field) {
        const RealReading reading = ReadReal(number);
        if (reading.Valid)
            field = reading.Value;
    };

    if (key == "Left") {
        if (integer.Valid)
            target.SetWindowLeft(integer.Value);
    } else if (key == "Top") {
        if (integer.Valid)
            target.SetWindowTop(integer.Value);
    } else if (key == "WeekButton") {
        flag(settings.StepInWeeks);
    } else if (key == "AddExclude") {
        // Can only switch the option on: "AddExclude=0" leaves a true value standing. SpanExclude
        // below works the same way.
        if (integer.Valid && integer.Value == 1)
            settings.SkipWhenStepping = true;
    } else if (key == "SpanExclude") {
        if (integer.Valid && integer.Value == 1)
            settings.SkipWhenMeasuring = true;
    } else if (key == "Statusformat") {
        ApplyIfValid(number, settings.StatusForm);
    } else if (key == "DayExclude") {
        // The value is the bit set itself: 1 Saturday, 2 Sunday, 3 both, 0 neither. Numbers
        // outside that range keep the present choice.
        if (integer.Valid && integer.Value >= 0 && integer.Value <= 3)
            state.WeekendExclusion = integer.Value;
    } else if (key == "StdIcoOffset") {
        ApplyIfValid(number, settings.IconStyleOffset);
    } else if (key == "SpanThreshold") {
        real(settings.SpanThreshold);
    } else if (key == "ShowWkNums") {
        flag(settings.ShowWeekNumbers);
    } else if (key == "SpanExclusion") {
        real(settings.SpanExclusion);
    } else if (key == "IsoWeek") {
        flag(settings.IsoWeek);
    } else if (key == "Fdow") {
        ApplyIfValid(number, settings.FirstDay);
    } else if (key == "UDF") {
        settings.OwnDatePicture = value;
    } else if (key == "UDIcoPath") {
        settings.UserIconFolderPath = value;
    } else {
        for (size_t i = 0; i < CalendarStyles.size(); ++i) {
            if (key == ColorKeys[i]) {
                // Taken even from an invalid reading: the digits before the
                // offending character, and 0 for an empty value.
                target.SetCalendarColor(CalendarStyles[i], integer.Value);
                return;
            }
            if (key == FontKeys[i]) {
                FontFromText(target.CalendarFont(CalendarStyles[i]), value);
                return;
            }
        }
    }
}

// A setting line is "key=value"; the key is the text before the first "=",
// blanks around it ignored. Lines without "=" name no key.
void ApplySettingLine(const std::string& line, SavedSettings& state, SettingsFileTarget& target)
{
    // The first "=" divides the line, so a value may hold more of them: "UDF=a=b" gives the key
    // "UDF" and the value "a=b".
    const size_t equals = line.find('=');
    if (equals == std::string::npos)
        return;
    ApplySetting(Trimmed(std::string_view(line).substr(0, equals)), line.substr(equals + 1), state, target);
}

// Reduces the set to its two known bits, so the number written is one that ApplySetting accepts
// for DayExclude.
int DayExcludeValue(int weekendExclusion)
{
    const bool saturday = (weekendExclusion & ExcludeSaturday) != 0;
    const bool sunday = (weekendExclusion & ExcludeSunday) != 0;
    if (saturday && sunday)
        return 3;
    if (saturday)
        return 1;
    if (sunday)
        return 2;
    return 0;
}

std::string BooleanText(bool value)
{
    return value ? "1" : "0";
}

}  // namespace

namespace {

// Stands for the first digit, a decimal point, the other digits, times ten to the Exponent: 99 is
// "990000000000000" with Exponent 1.
struct RoundedDecimal {
    std::string Digits;  // 15 significant digits
    int Exponent = 0;
};

// A positive magnitude rounded half up (or always up) to 15 significant
// digits.
RoundedDecimal RoundTo15Digits(long double magnitude, bool upward)
{
    // More digits than needed, then cut to 15 and rounded.
    char buffer[64];
    // Gives 25 digits, one before the point and 24 after it, then "e" and the exponent. The loop
    // below collects the digits and stops at the "e", so atoi can start right behind it.
    std::snprintf(buffer, sizeof buffer, "%.24Le", magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    RoundedDecimal rounded{digits.substr(0, 15), std::atoi(p + 1)};
    // Index 15 is the first digit cut off. Upward rounding looks at all the digits from there on,
    // since a single nonzero one means the cut value is too small.
    const bool roundsUp = upward ? digits.find_first_not_of('0', 15) != std::string::npos : digits[15] >= '5';
    if (roundsUp) {
        std::string& kept = rounded.Digits;
        // The carry runs from the last digit to the left, turning nines into zeros, until it meets
        // a digit it can raise.
        int i = 14;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i)
            kept[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            // All fifteen digits were nines and are now zeros. A leading 1 replaces the last zero
            // and the exponent grows by one, so 9.99999999999999 rounded up becomes
            // 1.00000000000000 with Exponent 1.
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++rounded.Exponent;
        }
    }
    return rounded;
}

std::string FloatForm(char sign, const RoundedDecimal& rounded)
{
    char exponentText[16];
    // The sign is written separately, so the exponent's magnitude is padded to four digits. With
    // it, -1 comes out as "-1.00000000000000E+0000".
    std::snprintf(exponentText, sizeof exponentText, "%c%04d", rounded.Exponent < 0 ? '-' : '+',
                  std::abs(rounded.Exponent));
    return std::string(1, sign) + rounded.Digits[0] + '.' + rounded.Digits.substr(1) + 'E' + exponentText;
}

// The smallest magnitude whose written form reads back as itself. Just
// above the smallest normal number, rounding to 15 digits would fall below
// it, and the reader takes such a text as zero; the smallest normal number
// rounded up to 15 digits is the least text that survives.
long double SmallestWrittenMagnitude()
{
    // Passed through ReadReal so that the limit is the very value the reader makes of this text.
    // Being static, it is worked out once, on the first call.
    static const long double smallest = ReadReal(FloatForm(' ', RoundTo15Digits(LDBL_MIN, true))).Value;
    return smallest;
}

}  // namespace

std::string FloatText(long double value)
{
    // NaN and the infinities have no digits for RoundTo15Digits to collect, so they are replaced
    // by zero and by the largest finite value of the same sign.
    if (std::isnan(value))
        value = 0;
    if (std::isinf(value))
        value = value < 0 ? -LDBL_MAX : LDBL_MAX;
    const char sign = value < 0 ? '-' : ' ';
    long double magnitude = std::fabs(value);
    // Zero has to leave here, as the lower limit applied next would raise it to the smallest
    // written magnitude.
    if (magnitude == 0)
        return " 0.00000000000000E+0000";
    magnitude = std::max(magnitude, SmallestWrittenMagnitude());
    return FloatForm(sign, RoundTo15Digits(magnitude, false));
}

SettingsTextReading ReadSettingsText(const std::string& text, SavedSettings& state, SettingsFileTarget& target)
{
    // The mark goes before the split; left in place, it would stand in front of a "[" on the first
    // line and hide that section line.
    const std::vector<std::string> lines = SplitLines(WithoutByteOrderMark(text));
    SettingsTextReading reading;
    Section current = Section::None;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Only a line that begins with "[" starts the next section, so values
        // holding "[" stay settings.
        if (IsSectionLine(line)) {
            current = SectionOf(line);
            // Found once is enough: a section may come several times, and its lines are then added
            // to what the earlier ones gave.
            reading.SettingsFound = reading.SettingsFound || current == Section::Settings;
            reading.ExclusionsFound = reading.ExclusionsFound || current == Section::Exclusions;
            // The section line is stored ahead of its content, so the stored lines form whole
            // sections when SettingsText writes them.
            if (current == Section::Other)
                state.OtherSectionLines.push_back(line);
            continue;
        }
        switch (current) {
        case Section::Settings:
            ApplySettingLine(line, state, target);
            break;
        case Section::Exclusions:
            // Every line is kept as it stands, in its place; one that holds
            // no date excludes nothing, and one that should but does not
            // read is named to the reader.
            state.ExclusionDates.push_back(line);
            // The number is the line's place in the whole text, counted from 1, not its place in
            // the list.
            if (ReadListedDate(line).Result == ListedDateReading::Kind::Unreadable)
                reading.UnreadableDates.push_back({i + 1, line});
            break;
        case Section::Other:
            state.OtherSectionLines.push_back(line);
            break;
        case Section::None:
            break;
        }
    }
    return reading;
}

// A known section anywhere settles the answer as false, even after other text. An unknown section
// line is not blank, so "[Other]" alone gives true.
bool HoldsTextButNoSection(const std::string& text)
{
    const std::vector<std::string> lines = SplitLines(WithoutByteOrderMark(text));
    bool holdsText = false;
    for (const std::string& line : lines) {
        if (IsSectionLine(line)) {
            const Section section = SectionOf(line);
            if (section == Section::Settings || section == Section::Exclusions)
                return false;
        }
        holdsText = holdsText || !Trimmed(line).empty();
    }
    return holdsText;
}

bool HoldsKnownSection(const std::string& text)
{
    for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
        if (!IsSectionLine(line))
            continue;
        if (const Section section = SectionOf(line); section == Section::Settings || section == Section::Exclusions)
            return true;
    }
    return false;
}

// Builds the text in memory, from the state and the target, with the keys that ApplySetting knows.
std::string SettingsText(const SavedSettings& state, const SettingsFileTarget& target)
{
    const UserSettings& settings = state.Settings;
    std::string text;
    const auto line = [&text](const std::string& content) { text += content + "\r\n"; };
    line(SettingsSection);
    line("Left=" + std::to_string(target.WindowLeft()));
    line("Top=" + std::to_string(target.WindowTop()));
    line("WeekButton=" + BooleanText(settings.StepInWeeks));
    line("AddExclude=" + BooleanText(settings.SkipWhenStepping));
    line("SpanExclude=" + BooleanText(settings.SkipWhenMeasuring));
    line("Statusformat=" + std::to_string(settings.StatusForm));
    line("DayExclude=" + std::to_string(DayExcludeValue(state.WeekendExclusion)));
    line("StdIcoOffset=" + std::to_string(settings.IconStyleOffset));
    line("SpanThreshold=" + FloatText(settings.SpanThreshold));
    line("ShowWkNums=" + BooleanText(settings.ShowWeekNumbers));
    line("SpanExclusion=" + FloatText(settings.SpanExclusion));
    line("IsoWeek=" + BooleanText(settings.IsoWeek));
    line("Fdow=" + std::to_string(settings.FirstDay));
    line("UDF=" + settings.OwnDatePicture);
    for (size_t i = 0; i < CalendarStyles.size(); ++i)
        line(std::string(ColorKeys[i]) + '=' + std::to_string(target.CalendarColor(CalendarStyles[i])));
    for (size_t i = 0; i < CalendarStyles.size(); ++i)
        line(std::string(FontKeys[i]) + '=' + FontToText(target.CalendarFont(CalendarStyles[i])));
    line("UDIcoPath=" + settings.UserIconFolderPath);
    line(ExclusionsSection);
    // Empty lines kept by the reading are dropped here, so the list may come back shorter; lines
    // of blanks alone are still written.
    for (const std::string& entry : state.ExclusionDates) {
        if (!entry.empty())
            line(entry);
    }
    // Sections of other programs or later versions, as they were read.
    for (const std::string& kept : state.OtherSectionLines)
        line(kept);
    return text;
}
