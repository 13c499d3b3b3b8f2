#include "holidays/IcsLines.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <unordered_map>

namespace {

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return upper;
}

bool SameLetters(std::string_view text, std::string_view capitals)
{
    return text.size() == capitals.size() && Upper(text) == capitals;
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

// Where the value begins: the first colon outside a quoted parameter value,
// as the parser reads it.
size_t ValueColon(std::string_view line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return std::string_view::npos;
}

// An INTERVAL value as the parser reads it: blanks, a sign, then the digits
// up to the first other character.
struct IntervalText {
    bool Negative = false;
    // Without leading zeros; empty for zero or no digits.
    std::string_view Digits;
};

IntervalText ReadInterval(std::string_view value)
{
    IntervalText read;
    size_t i = value.find_first_not_of(" \t\v\f");
    if (i == std::string_view::npos)
        return read;
    if (value[i] == '+' || value[i] == '-')
        read.Negative = value[i++] == '-';
    size_t end = i;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end])))
        ++end;
    const std::string_view digits = value.substr(i, end - i);
    const size_t significant = digits.find_first_not_of('0');
    if (significant != std::string_view::npos)
        read.Digits = digits.substr(significant);
    return read;
}

// Compared by length first, so no number of any size overflows.
bool AboveLargestParsed(std::string_view digits)
{
    const std::string largest = std::to_string(LargestParsedInterval);
    return digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest);
}

// An RRULE line whose INTERVAL the parser would not hold as written gets it
// as a parameter instead, and INTERVAL=1 in the rule: a number too large,
// which the parser would wrap round into a smaller one, or, for a negative
// INTERVAL or one given more than once, UnreadableInterval (the parser
// wraps some negative ones round into positive ones, and takes some
// repeated ones and refuses others).
void CarryInterval(std::string& line)
{
    constexpr std::string_view Name = "RRULE";
    if (line.size() <= Name.size() || !SameLetters(std::string_view(line).substr(0, Name.size()), Name) ||
        (line[Name.size()] != ':' && line[Name.size()] != ';'))
        return;
    const size_t colon = ValueColon(line);
    if (colon == std::string::npos)
        return;
    // The rule's parts; the INTERVAL parts by their place among them.
    std::vector<std::string_view> parts;
    std::vector<size_t> intervals;
    std::string_view carried;
    bool unreadable = false;
    const std::string_view rule = std::string_view(line).substr(colon + 1);
    for (size_t start = 0;;) {
        const size_t end = std::min(rule.find(';', start), rule.size());
        const std::string_view part = rule.substr(start, end - start);
        const size_t equals = part.find('=');
        if (equals != std::string_view::npos && SameLetters(part.substr(0, equals), "INTERVAL")) {
            intervals.push_back(parts.size());
            const IntervalText interval = ReadInterval(part.substr(equals + 1));
            if (interval.Negative && !interval.Digits.empty())
                unreadable = true;
            else if (AboveLargestParsed(interval.Digits))
                carried = interval.Digits;
        }
        parts.push_back(part);
        if (end == rule.size())
            break;
        start = end + 1;
    }
    unreadable = unreadable || intervals.size() > 1;
    if (!unreadable && carried.empty())
        return;

    // Only the first INTERVAL stays, as INTERVAL=1.
    std::string prepared = line.substr(0, colon) + ';' + LongIntervalParameter + '=' +
                           std::string(unreadable ? std::string_view(UnreadableInterval) : carried) + ':';
    size_t nextInterval = 0;
    bool first = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const bool interval = nextInterval < intervals.size() && intervals[nextInterval] == i;
        if (interval)
            ++nextInterval;
        if (interval && i != intervals.front())
            continue;
        if (!first)
            prepared += ';';
        first = false;
        if (interval)
            prepared.append(parts[i].substr(0, parts[i].find('=') + 1)).append("1");
        else
            prepared.append(parts[i]);
    }
    line = std::move(prepared);
}

// An RRULE line with nothing (or only blanks) after its colon: no rule, so
// the event is read as if the line were not there.
bool IsEmptyRule(const std::string& line)
{
    constexpr std::string_view Name = "RRULE";
    if (line.size() <= Name.size() || !SameLetters(std::string_view(line).substr(0, Name.size()), Name) ||
        (line[Name.size()] != ':' && line[Name.size()] != ';'))
        return false;
    const size_t colon = ValueColon(line);
    return colon != std::string::npos && line.find_first_not_of(" \t", colon + 1) == std::string::npos;
}

}  // namespace

PreparedIcsText PrepareIcsText(std::string_view text)
{
    PreparedIcsText prepared;
    const auto write = [&prepared](std::string_view line) {
        prepared.Text += line;
        prepared.Text += "\r\n";
    };
    // The components open at this line, innermost last, and how many of
    // each name are open, so that an END closing nothing is told at once.
    std::vector<std::string> open;
    std::unordered_map<std::string, size_t> openByName;
    // The components begun too deep, left out with what they hold.
    std::vector<std::string> leftOut;
    for (std::string& line : UnfoldedLines(text)) {
        if (std::string begun = ComponentName(line, "BEGIN:"); !begun.empty()) {
            if (!leftOut.empty() || open.size() >= LargestIcsNesting) {
                leftOut.push_back(std::move(begun));
                continue;
            }
            ++openByName[begun];
            open.push_back(std::move(begun));
        } else if (const std::string ended = ComponentName(line, "END:"); !ended.empty()) {
            if (const auto inner = std::find(leftOut.rbegin(), leftOut.rend(), ended); inner != leftOut.rend()) {
                leftOut.erase(std::prev(inner.base()), leftOut.end());
                continue;
            }
            const auto named = openByName.find(ended);
            if (named == openByName.end() || named->second == 0) {
                prepared.StrayEnds.push_back(ended);
                continue;
            }
            // Components left open inside it are closed before it, so the
            // parser reads them, and the one around them, whole.
            leftOut.clear();
            while (open.back() != ended) {
                --openByName[open.back()];
                write("END:" + open.back());
                open.pop_back();
            }
            --named->second;
            open.pop_back();
        } else if (!leftOut.empty() || IsEmptyRule(line)) {
            continue;
        } else {
            CarryInterval(line);
        }
        write(line);
    }
    return prepared;
}
