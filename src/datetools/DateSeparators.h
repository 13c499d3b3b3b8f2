#pragma once
#include <string_view>

// Whether a typed text holds one of the characters that end a field of a
// date ("-", "." or "/"): such a text is read as a date.
inline bool HasDateSeparator(std::string_view text)
{
    return text.find_first_of("-./") != std::string_view::npos;
}
