/*
 * Turns text into 32-bit whole numbers in a strict and a lenient way. One scan serves both and
 * reports the value, whether a digit was seen and where it stopped; the strict reader rejects on
 * any of the three, while the lenient one looks at the value alone and clamps it.
 */
#include "commands/WholeNumber.h"

#include <cstddef>
#include <limits>

namespace {

struct NumberScan {
    int64_t Value = 0;
    bool HasDigits = false;
    std::size_t End = 0;  // index just after the last digit read
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads blanks, a sign and digits from the start; the value stops growing
// once it has left the 32-bit range, so it cannot overflow.
NumberScan ScanLeadingNumber(const std::string& text)
{
    // This is 2147483649, one more than the largest magnitude a negative result may have, so
    // "-2147483648" is still read exactly.
    constexpr int64_t Beyond = int64_t{std::numeric_limits<int32_t>::max()} + 2;
    NumberScan scan;
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Needed to tell "0" from a lone "-", as both leave the value at 0.
        scan.HasDigits = true;
        if (magnitude < Beyond)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    scan.Value = negative ? -magnitude : magnitude;
    scan.End = i;
    return scan;
}

bool InInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

std::optional<int32_t> ReadWholeNumber(const std::string& text)
{
    const NumberScan scan = ScanLeadingNumber(text);
    // The end check turns down "12 " and "12a", where the scan stops at index 2 of 3.
    if (!scan.HasDigits || scan.End != text.size() || !InInt32(scan.Value))
        return std::nullopt;
    return static_cast<int32_t>(scan.Value);
}

int32_t LeadingWholeNumber(const std::string& text)
{
    const NumberScan scan = ScanLeadingNumber(text);
    // Without digits the value is still 0, which passes both range checks and is returned.
    if (scan.Value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (scan.Value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scan.Value);
}
