// The date parser and the two number readers over any text. The first
// line is the date picture, the rest the text read.
#include "FuzzCheck.h"
#include "date/DateParsing.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/NumberReading.h"
#include "datetools/DayRange.h"
#include "settings/SettingsFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallLocale(EnglishUnitedStates());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string picture =
        lineEnd == std::string::npos ? CurrentLocale().ShortDatePicture : input.substr(0, lineEnd);
    const std::string text = lineEnd == std::string::npos ? input : input.substr(lineEnd + 1);

    const IntegerReading integer = ReadInteger(text);
    if (integer.Valid) {
        const IntegerReading again = ReadInteger(std::to_string(integer.Value));
        FUZZ_CHECK(again.Valid && again.Value == integer.Value, "an integer does not read back: " + text);
    }

    const RealReading real = ReadReal(text);
    if (real.Valid) {
        FUZZ_CHECK(!std::isnan(real.Value), "a valid reading gave NaN: " + text);
        // The settings file's form of the number reads back to itself.
        const std::string written = FloatText(real.Value);
        const RealReading back = ReadReal(written);
        FUZZ_CHECK(back.Valid && FloatText(back.Value) == written, "the float form does not read back: " + written);
    }

    try {
        const DateTime date = FmtStrToDate(picture, text);
        FUZZ_CHECK(std::isfinite(date) && date == std::trunc(date), "a parsed date is no whole day: " + text);
        FUZZ_CHECK(WholeDays(date) >= FirstValidDay && WholeDays(date) <= LastValidDay,
                   "a parsed date lies outside the years 1 to 9999: " + text);
    } catch (const Exception&) {
        // EConvertError and "FmtStrToDate:Error" are the parser's answers.
    }
    return 0;
}
