#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// How "--calc" prints the date it ends on.
enum class CalcDateForm { Iso, Short, Long, JulianDay };

// "miravel --calc [--from DATE] [--format short|long|iso|jd] TEXT...":
// the texts run in turn through the input box, from DATE or today.
struct CalcRequest {
    std::optional<std::string> From;
    CalcDateForm Form = CalcDateForm::Iso;
    std::vector<std::string> Texts;
};

// "miravel --span FROM TO": the span between two dates.
struct SpanRequest {
    std::string From;
    std::string To;
};

// A command line of "--calc" or "--span" that does not follow its usage.
class DateCalcUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The request of a command line whose first argument is "--calc" or
// "--span", or none for any other command line. Dates stay texts: they are
// read once the locale is known. Raises DateCalcUsageError for a command
// line that breaks the usage.
std::optional<CalcRequest> ReadCalcArguments(int argc, char** argv);
std::optional<SpanRequest> ReadSpanArguments(int argc, char** argv);
