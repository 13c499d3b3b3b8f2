#include "date/NumberReading.h"

#include <algorithm>
#include <charconv>

namespace {

std::size_t SkipBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text.size() : first;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int base)
{
    if (IsDigit(c))
        return c - '0';
    if (base == 16) {
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

bool IsHexMark(char c)
{
    return c == '$' || c == 'x' || c == 'X';
}

// The largest magnitude any valid reading has: that of -2147483648.
constexpr int64_t LargestMagnitude = int64_t{1} << 31;

}  // namespace

IntegerReading ReadInteger(const std::string& text)
{
    std::size_t position = SkipBlanks(text);
    const std::size_t end = text.size();
    bool negative = false;
    int base = 10;
    if (position < end) {
        const char first = text[position];
        if (first == '+' || first == '-') {
            negative = first == '-';
            ++position;
        } else if (IsHexMark(first)) {
            base = 16;
            ++position;
        } else if (first == '0' && position + 1 < end && (text[position + 1] == 'x' || text[position + 1] == 'X')) {
            base = 16;
            position += 2;
        }
    }

    // A digit that would carry the value past any 32-bit reading ends the
    // digits like any other character that does not belong.
    int64_t magnitude = 0;
    std::size_t digits = 0;
    for (; position < end; ++position, ++digits) {
        const int digit = DigitValue(text[position], base);
        if (digit < 0 || magnitude * base + digit > LargestMagnitude)
            break;
        magnitude = magnitude * base + digit;
    }

    const int64_t limit = negative ? LargestMagnitude : LargestMagnitude - 1;
    if (digits > 0 && position == end && magnitude <= limit)
        return {static_cast<int32_t>(negative ? -magnitude : magnitude), true};
    // Only -2147483648 itself may use the largest magnitude; anywhere else
    // its last digit is the one that does not fit.
    if (magnitude == LargestMagnitude)
        magnitude /= base;
    return {static_cast<int32_t>(magnitude), false};
}

RealReading ReadReal(const std::string& text)
{
    std::size_t position = SkipBlanks(text);
    const std::size_t end = text.size();
    bool negative = false;
    if (position < end && (text[position] == '+' || text[position] == '-')) {
        negative = text[position] == '-';
        ++position;
    }
    const std::size_t numberStart = position;

    // Every digit before and after the point, as one whole number: the
    // value of a reading that fails.
    long double allDigits = 0;
    int mantissaDigits = 0;
    // Where the first significant digit stands, as a power of ten, before
    // the exponent is added; it tells an overflow from an underflow.
    int leadingPower = 0;
    bool significant = false;

    int integerDigits = 0;
    for (; position < end && IsDigit(text[position]); ++position, ++mantissaDigits) {
        allDigits = allDigits * 10 + (text[position] - '0');
        significant = significant || text[position] != '0';
        integerDigits += significant ? 1 : 0;
    }
    leadingPower = integerDigits - 1;
    if (position < end && text[position] == '.') {
        ++position;
        for (int place = 1; position < end && IsDigit(text[position]); ++position, ++mantissaDigits, ++place) {
            allDigits = allDigits * 10 + (text[position] - '0');
            if (!significant && text[position] != '0') {
                significant = true;
                leadingPower = -place;
            }
        }
    }
    int exponent = 0;
    bool exponentComplete = true;
    if (position < end && (text[position] == 'e' || text[position] == 'E')) {
        exponentComplete = false;
        std::size_t exponentPosition = position + 1;
        bool exponentNegative = false;
        if (exponentPosition < end && (text[exponentPosition] == '+' || text[exponentPosition] == '-')) {
            exponentNegative = text[exponentPosition] == '-';
            ++exponentPosition;
        }
        for (; exponentPosition < end && IsDigit(text[exponentPosition]); ++exponentPosition) {
            exponent = std::min(exponent * 10 + (text[exponentPosition] - '0'), 1'000'000);
            exponentComplete = true;
        }
        if (exponentComplete) {
            position = exponentPosition;
            exponent = exponentNegative ? -exponent : exponent;
        }
    }

    const RealReading failed{allDigits, false};
    if (numberStart == end || position != end || !exponentComplete)
        return failed;
    if (mantissaDigits == 0 || !significant)
        return {negative ? -0.0L : 0.0L, true};

    long double value = 0;
    const auto [stop, error] = std::from_chars(text.data() + numberStart, text.data() + end, value);
    if (error == std::errc::result_out_of_range) {
        if (leadingPower + exponent >= 0)  // too large for any real number here
            return failed;
        value = 0;  // too small: it is zero
    } else if (error != std::errc{} || stop != text.data() + end) {
        return failed;
    }
    return {negative ? -value : value, true};
}
