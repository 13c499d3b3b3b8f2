#include "date/DateParsing.h"

#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/NumberReading.h"

#include <string_view>

namespace {

// A two-digit year lands between this many years less one before the
// current year and this many after it.
constexpr int CenturyWindow = 50;

constexpr const char* MalformedDateMessage = "FmtStrToDate:Error";

bool IsSeparator(char c)
{
    return c == '-' || c == '.' || c == '/';
}

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    return true;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct DateFields {
    std::string Day;
    std::string Month;
    std::string Year;

    std::string* ForLetter(char letter)
    {
        switch (UpperAscii(letter)) {
        case 'D':
            return &Day;
        case 'M':
            return &Month;
        case 'Y':
            return &Year;
        default:
            return nullptr;
        }
    }
};

// Each field letter of the picture takes the text up to the next separator;
// the rest of the picture up to its own next separator belongs to the same
// field.
DateFields CollectFields(const std::string& picture, const std::string& text)
{
    DateFields fields;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < text.size()) {
        std::string* field = j < picture.size() ? fields.ForLetter(picture[j]) : nullptr;
        if (field) {
            while (i < text.size() && !IsSeparator(text[i]))
                *field += text[i++];
            while (j < picture.size() && !IsSeparator(picture[j]))
                ++j;
        }
        ++i;
        ++j;
    }
    return fields;
}

int MonthNumber(const std::string& field)
{
    const IntegerReading reading = ReadInteger(field);
    if (reading.Valid)
        return reading.Value;
    const auto& names = CurrentLocale().MonthAbbreviations;
    for (std::size_t k = 0; k < names.size(); ++k)
        if (EqualIgnoringAsciiCase(field, names[k]))
            return static_cast<int>(k) + 1;
    return reading.Value;
}

int CurrentYear()
{
    return BreakDate(Today()).Year;
}

// The year in (current - 49) .. (current + 50) that ends in these two digits.
int YearInWindow(int twoDigits)
{
    const int lowest = CurrentYear() - (CenturyWindow - 1);
    const int offset = ((twoDigits - lowest) % 100 + 100) % 100;
    return lowest + offset;
}

struct YearReading {
    int Year;
    bool Malformed;
};

YearReading ReadYear(const std::string& field)
{
    if (field.empty())
        return {CurrentYear(), false};
    if (field.size() == 2) {
        if (IsDigit(field[0]) && IsDigit(field[1]))
            return {YearInWindow((field[0] - '0') * 10 + (field[1] - '0')), false};
        // Malformed either way; the current year decides only which of the
        // two failures a 29 February gets.
        return {CurrentYear(), true};
    }
    const IntegerReading reading = ReadInteger(field);
    return {reading.Value, !reading.Valid};
}

}  // namespace

DateTime FmtStrToDate(const std::string& picture, const std::string& text)
{
    const DateFields fields = CollectFields(picture, text);
    const IntegerReading day = ReadInteger(fields.Day);
    const int month = MonthNumber(fields.Month);
    const YearReading year = ReadYear(fields.Year);

    // A date that cannot be made is reported as such even when the text
    // was also malformed.
    const DateTime date = MakeDate(year.Year, month, day.Value);
    if (!day.Valid || year.Malformed)
        throw Exception(MalformedDateMessage);
    return date;
}
