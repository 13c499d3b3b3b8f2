#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A text that is one whole number and nothing else: leading blanks and a
// sign allowed, only digits after them, within the 32-bit signed range.
// Anything else reads as no number.
std::optional<int32_t> ReadWholeNumber(const std::string& text);

// The whole number a text begins with: leading blanks are skipped, an
// optional sign, then digits up to the first other character; the rest is
// ignored. A text without digits there reads as 0. Values beyond the 32-bit
// signed range stop at its ends.
int32_t LeadingWholeNumber(const std::string& text);
