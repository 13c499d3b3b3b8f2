#pragma once
#include <stdexcept>
#include <string>

// The program's two kinds of error. Handlers catch EConvertError where a bad
// date or number is the user's everyday mistake; anything else reaches the
// error guard, which shows the text in a message box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& message)
        : Exception(message)
    {
    }
};

// The one text of a date that cannot be made.
inline constexpr const char* InvalidDateMessage = "Invalid argument to date encode";
