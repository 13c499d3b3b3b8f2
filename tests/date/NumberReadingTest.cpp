/*
 * Tables of texts with the value and validity that ReadInteger and ReadReal should give for them.
 * The value is compared for rejected texts too, so the tables also fix what a failed reading
 * leaves behind: the digits gathered before it gave up, without their sign and, for reals, without
 * regard to the decimal point. In both tables leading blanks are accepted, while trailing ones
 * make the text invalid.
 */
#include "date/NumberReading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(ReadInteger, Readings)
{
    struct Case {
        std::string Text;
        int32_t Value;
        bool Valid;
    };
    // A digit that would push the number past the 32-bit limit is refused and the value before it
    // stays: 2147483648 stops at 214748364. The smallest integer is valid, yet with a trailing x
    // it leaves 214748364 as well. Hexadecimal stops the same way, $80000000 at 0x8000000, and
    // takes no sign.
    const std::vector<Case> cases = {
        {"", 0, false},
        {"   ", 0, false},
        {"0", 0, true},
        {"00012", 12, true},
        {"123", 123, true},
        {"  42", 42, true},
        {"42 ", 42, false},
        {"\t5", 0, false},
        {"+7", 7, true},
        {"-7", -7, true},
        {" -5", -5, true},
        {"-0", 0, true},
        {"-", 0, false},
        {"+", 0, false},
        {"- 5", 0, false},
        {"12a3", 12, false},
        {"-12a", 12, false},
        {"1 2", 1, false},
        {"$1F", 31, true},
        {"$ff", 255, true},
        {"x10", 16, true},
        {"X10", 16, true},
        {"0x1a", 26, true},
        {"0X7FFFFFFF", 2147483647, true},
        {" $10", 16, true},
        {"$", 0, false},
        {"0x", 0, false},
        {"$1G", 1, false},
        {"-$10", 0, false},
        {"+0x10", 0, false},
        {"2147483647", 2147483647, true},
        {"-2147483648", std::numeric_limits<int32_t>::min(), true},
        {"2147483648", 214748364, false},
        {"-2147483649", 214748364, false},
        {"-2147483648x", 214748364, false},
        {"99999999999999999999", 999999999, false},
        {"$7FFFFFFF", 2147483647, true},
        {"$80000000", 0x8000000, false},
        {"$FFFFFFFF", 0xFFFFFFF, false},
    };
    for (const Case& c : cases) {
        const IntegerReading reading = ReadInteger(c.Text);
        EXPECT_EQ(reading.Value, c.Value) << '"' << c.Text << '"';
        EXPECT_EQ(reading.Valid, c.Valid) << '"' << c.Text << '"';
    }
}

TEST(ReadReal, Readings)
{
    struct Case {
        std::string Text;
        long double Value;
        bool Valid;
    };
    // 1.5x leaves 15 and 1.2.3 leaves 12. A bad exponent falls back to the digits before it, so
    // 1e5x and 0.001e99999 both leave 1.
    const std::vector<Case> cases = {
        {"", 0, false},
        {"  ", 0, false},
        {".", 0, true},
        {"5.", 5, true},
        {".5", 0.5L, true},
        {"+.5", 0.5L, true},
        {"-", 0, false},
        {"+", 0, false},
        {"1,5", 1, false},
        {"1.5x", 15, false},
        {"-3x", 3, false},
        {"1.2.3", 12, false},
        {",5", 0, false},
        {"1E2", 100, true},
        {"1e+2", 100, true},
        {"2.5e-1", 0.25L, true},
        {"  -1.5", -1.5L, true},
        {"1.5 ", 15, false},
        {"1e", 1, false},
        {"1e+", 1, false},
        {"1e5x", 1, false},
        {"E5", 0, true},
        {"007.250", 7.25L, true},
        {"123456789012345678", 123456789012345678.0L, true},
        // Too large for any real number: no reading. Too small: zero.
        {"1e99999", 1, false},
        {"0.001e99999", 1, false},
        {"1e-99999", 0, true},
        {"1000e-99999", 0, true},
    };
    for (const Case& c : cases) {
        const RealReading reading = ReadReal(c.Text);
        // Exact comparison works because the fractions used, such as 0.25 and 7.25, are exact in
        // binary.
        EXPECT_EQ(reading.Value, c.Value) << '"' << c.Text << '"';
        EXPECT_EQ(reading.Valid, c.Valid) << '"' << c.Text << '"';
    }
}

}  // namespace
