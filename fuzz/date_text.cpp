// The date-picture formatter over any picture and any double, NaN,
// infinities and denormals included. The first eight bytes are the date,
// or, when the first byte is below 16, one of the awkward values chosen by
// it; the rest is the picture.
#include "FuzzCheck.h"
#include "date/DateText.h"
#include "date/Errors.h"
#include "date/Locale.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

DateTime AwkwardValue(uint8_t choice)
{
    constexpr double awkward[] = {std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -DBL_MIN / 3,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  0.0,
                                  -0.0,
                                  -693593.0,
                                  2958465.999999999,
                                  2958466.0,
                                  -693594.0,
                                  1e300,
                                  -1e300,
                                  0.5};
    return awkward[choice % (sizeof awkward / sizeof awkward[0])];
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InstallLocale(EnglishUnitedStates());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    DateTime date = 0;
    if (data[0] < 16)
        date = AwkwardValue(data[1]);
    else
        std::memcpy(&date, data, sizeof date);
    const std::string picture(reinterpret_cast<const char*>(data) + 8, size - 8);
    try {
        const std::string text = DateText(picture, date);
        FUZZ_CHECK(text.size() <= 64 * (picture.size() + 8), "the text grows far beyond its picture");
    } catch (const Exception&) {
        // A date that cannot be shown is refused with the program's error.
    }
    return 0;
}
