/*
 * Turns the argument vector into a calculation or a span request. Each reader decides by argv[1]
 * alone and gives nothing for another command, so a caller can try them in turn; after that match,
 * a broken usage is raised as DateCalcUsageError. Date texts pass through unchecked, while the
 * format name is resolved here.
 */
#include "app/DateCalcArguments.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr const char* CalcOption = "--calc";
constexpr const char* SpanOption = "--span";
constexpr const char* FromOption = "--from";
constexpr const char* FormatOption = "--format";

constexpr std::array<std::pair<std::string_view, CalcDateForm>, 4> FormNames{{
    {"iso", CalcDateForm::Iso},
    {"short", CalcDateForm::Short},
    {"long", CalcDateForm::Long},
    {"jd", CalcDateForm::JulianDay},
}};

bool FirstArgumentIs(int argc, char** argv, const char* option)
{
    return argc > 1 && std::strcmp(argv[1], option) == 0;
}

CalcDateForm FormNamed(std::string_view name)
{
    for (const auto& [formName, form] : FormNames)
        if (formName == name)
            return form;
    throw DateCalcUsageError("unknown date format \"" + std::string(name) + "\"");
}

}  // namespace

std::optional<CalcRequest> ReadCalcArguments(int argc, char** argv)
{
    if (!FirstArgumentIs(argc, argv, CalcOption))
        return std::nullopt;
    CalcRequest request;
    // Form starts as Iso, so the request alone cannot tell a given "--format iso" from none; From
    // can, being optional.
    bool formGiven = false;
    int next = 2;
    // The options come first: a text may begin with "-" ("-1", "-1,2,3"),
    // so everything after them is a text.
    while (next < argc) {
        const std::string_view option = argv[next];
        if (option != FromOption && option != FormatOption)
            break;
        // The next argument is the value whatever it looks like: "--from --format" takes
        // "--format" as the date.
        if (next + 1 >= argc)
            throw DateCalcUsageError(std::string(option) + " needs a value");
        if (option == FromOption) {
            if (request.From)
                throw DateCalcUsageError("--from is given twice");
            request.From = argv[next + 1];
        } else {
            if (formGiven)
                throw DateCalcUsageError("--format is given twice");
            request.Form = FormNamed(argv[next + 1]);
            formGiven = true;
        }
        next += 2;
    }
    if (next >= argc)
        throw DateCalcUsageError("no text to calculate");
    // With "--calc --from 2024-01-31 5", next went from 2 to 4, so argv[4] is the only text.
    request.Texts.assign(argv + next, argv + argc);
    // Typed into the box an option would only be an error there; a text
    // that begins with "--" is no command of the box but an option the
    // command does not know.
    for (const std::string& text : request.Texts) {
        if (text == FromOption || text == FormatOption)
            throw DateCalcUsageError(text + " goes before the texts");
        // Searching back from position 0 matches only at the start: "-1" passes, "--1" is refused.
        if (text.rfind("--", 0) == 0)
            throw DateCalcUsageError("unknown option \"" + text + "\"");
    }
    return request;
}

std::optional<SpanRequest> ReadSpanArguments(int argc, char** argv)
{
    if (!FirstArgumentIs(argc, argv, SpanOption))
        return std::nullopt;
    // Program name, "--span" and both dates make four.
    if (argc != 4)
        throw DateCalcUsageError("a span needs two dates");
    return SpanRequest{argv[2], argv[3]};
}
