#include "holidays/IcsLines.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper;
}

std::string_view TrimmedRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The logical lines: a line that begins with a blank or a tab continues the
// one before it.
std::vector<std::string> UnfoldedLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!lines.empty() && !line.empty() && (line.front() == ' ' || line.front() == '\t'))
            lines.back().append(line.substr(1));
        else if (!line.empty())
            lines.emplace_back(line);
        start = end;
        if (start < text.size() && text[start] == '\r')
            ++start;
        if (start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

// "BEGIN:NAME" or "END:NAME": the name in capitals, else nothing.
std::string ComponentName(const std::string& line, std::string_view keyword)
{
    if (line.size() <= keyword.size() || Upper(line.substr(0, keyword.size())) != keyword)
        return {};
    return Upper(TrimmedRight(std::string_view(line).substr(keyword.size())));
}

// An RRULE line whose INTERVAL is beyond what the parser holds gets it as a
// parameter instead.
void CarryLongInterval(std::string& line)
{
    constexpr std::string_view Name = "RRULE";
    if (line.size() <= Name.size() || Upper(line.substr(0, Name.size())) != Name ||
        (line[Name.size()] != ':' && line[Name.size()] != ';'))
        return;
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return;
    const std::string upper = Upper(line);
    constexpr std::string_view Key = "INTERVAL=";
    size_t key = upper.find(Key, colon);
    while (key != std::string::npos && upper[key - 1] != ':' && upper[key - 1] != ';')
        key = upper.find(Key, key + 1);
    if (key == std::string::npos)
        return;
    const size_t digits = key + Key.size();
    size_t end = digits;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    const std::string number = line.substr(digits, end - digits);
    const size_t significant = number.find_first_not_of('0');
    if (significant == std::string::npos)
        return;
    // Compared by length first, so no number of any size overflows.
    const std::string_view value = std::string_view(number).substr(significant);
    const std::string largest = std::to_string(LargestParsedInterval);
    if (value.size() < largest.size() || (value.size() == largest.size() && value <= largest))
        return;
    line = line.substr(0, colon) + ';' + LongIntervalParameter + '=' + std::string(value) +
           line.substr(colon, digits - colon) + '1' + line.substr(end);
}

}  // namespace

PreparedIcsText PrepareIcsText(std::string_view text)
{
    PreparedIcsText prepared;
    std::vector<std::string> open;
    for (std::string& line : UnfoldedLines(text)) {
        if (const std::string begun = ComponentName(line, "BEGIN:"); !begun.empty()) {
            open.push_back(begun);
        } else if (const std::string ended = ComponentName(line, "END:"); !ended.empty()) {
            const auto found = std::find(open.rbegin(), open.rend(), ended);
            if (found == open.rend()) {
                prepared.StrayEnds.push_back(ended);
                continue;
            }
            // Components left open inside it close with it.
            open.erase(std::prev(found.base()), open.end());
        } else {
            CarryLongInterval(line);
        }
        prepared.Text += line;
        prepared.Text += "\r\n";
    }
    return prepared;
}
