// The line preparation of the holiday reader over any text. Its output is
// compared with a plain reading of the same text: the logical lines, each
// END that closes nothing left out and named, the END lines of components
// left open inside one that ends written in, and RRULE lines changed only
// where the parser would not hold their INTERVAL. The output also reads
// back unchanged, no INTERVAL left in a rule is one the parser wraps, and no
// component nests deeper than the preparation hands on.
#include "FuzzCheck.h"
#include "holidays/IcsLines.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Capitals(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The physical lines, split at CR LF, CR or LF, empty ones dropped, a line
// that begins with a blank or a tab joined to the one before.
std::vector<std::string> LogicalLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    const auto finish = [&] {
        if (line.empty())
            return;
        if (!lines.empty() && (line[0] == ' ' || line[0] == '\t'))
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            finish();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    finish();
    return lines;
}

// The name after "BEGIN:" or "END:", in capitals without trailing blanks;
// empty when the line is no such line.
std::string NameAfter(const std::string& line, const char* keyword)
{
    const std::string key(keyword);
    if (line.size() <= key.size() || Capitals(line.substr(0, key.size())) != key)
        return {};
    std::string name = line.substr(key.size());
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    return Capitals(name);
}

struct Expected {
    std::vector<std::string> Lines;
    // Per line: whether it is an input line (not an END written in).
    std::vector<bool> FromInput;
    std::vector<std::string> StrayEnds;
};

bool IsEmptyRule(const std::string& line);

// The output a plain, slow reading of the text gives, RRULE lines as they
// stand, empty rules ("RRULE:" with no value) left out.
Expected Reference(std::string_view text)
{
    Expected expected;
    std::vector<std::string> open;
    // Components begun deeper than the nesting handed on: left out with
    // every line inside them.
    std::vector<std::string> tooDeep;
    for (const std::string& line : LogicalLines(text)) {
        if (const std::string begun = NameAfter(line, "BEGIN:"); !begun.empty()) {
            if (!tooDeep.empty() || open.size() >= LargestIcsNesting) {
                tooDeep.push_back(begun);
                continue;
            }
            open.push_back(begun);
        } else if (const std::string ended = NameAfter(line, "END:"); !ended.empty()) {
            const auto closes = std::find(tooDeep.rbegin(), tooDeep.rend(), ended);
            if (closes != tooDeep.rend()) {
                tooDeep.resize(tooDeep.size() - static_cast<size_t>(closes - tooDeep.rbegin()) - 1);
                continue;
            }
            if (std::find(open.begin(), open.end(), ended) == open.end()) {
                expected.StrayEnds.push_back(ended);
                continue;
            }
            tooDeep.clear();
            while (open.back() != ended) {
                expected.Lines.push_back("END:" + open.back());
                expected.FromInput.push_back(false);
                open.pop_back();
            }
            open.pop_back();
        } else if (!tooDeep.empty() || IsEmptyRule(line)) {
            continue;
        }
        expected.Lines.push_back(line);
        expected.FromInput.push_back(true);
    }
    return expected;
}

// The lines of a prepared text, each of which must end in CR LF.
std::vector<std::string> OutputLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        FUZZ_CHECK(end != std::string::npos, "the prepared text does not end in CR LF");
        const std::string line = text.substr(start, end - start);
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, "a prepared line holds a bare CR or LF");
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

bool IsRule(const std::string& line)
{
    return line.size() > 5 && Capitals(line.substr(0, 5)) == "RRULE" && (line[5] == ':' || line[5] == ';');
}

// Where the value begins: the first colon outside double quotes.
size_t ValueStart(const std::string& line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return std::string::npos;
}

// A rule with nothing but blanks after its colon repeats nothing.
bool IsEmptyRule(const std::string& line)
{
    if (!IsRule(line))
        return false;
    const size_t start = ValueStart(line);
    return start != std::string::npos && line.find_first_not_of(" \t", start + 1) == std::string::npos;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool IsIntervalPart(const std::string& part)
{
    const size_t equals = part.find('=');
    return equals != std::string::npos && Capitals(part.substr(0, equals)) == "INTERVAL";
}

// An INTERVAL value as the parser reads it (blanks, a sign, digits), capped
// far above the largest it holds.
struct Interval {
    bool Negative = false;
    long long Value = 0;
    std::string Digits;  // without leading zeros
};

Interval ReadInterval(const std::string& part)
{
    Interval read;
    size_t i = part.find('=') + 1;
    while (i < part.size() && (part[i] == ' ' || part[i] == '\t' || part[i] == '\v' || part[i] == '\f'))
        ++i;
    if (i < part.size() && (part[i] == '+' || part[i] == '-'))
        read.Negative = part[i++] == '-';
    for (; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i) {
        if (!read.Digits.empty() || part[i] != '0')
            read.Digits += part[i];
        read.Value = std::min(read.Value * 10 + (part[i] - '0'), 1'000'000'000'000LL);
    }
    if (read.Negative)
        read.Value = -read.Value;
    return read;
}

// What the preparation must make of one RRULE line.
std::string PreparedRule(const std::string& line)
{
    const size_t colon = ValueStart(line);
    if (colon == std::string::npos)
        return line;
    const std::vector<std::string> parts = Split(line.substr(colon + 1), ';');
    int intervals = 0;
    bool negative = false;
    std::string tooLarge;
    for (const std::string& part : parts) {
        if (!IsIntervalPart(part))
            continue;
        ++intervals;
        const Interval interval = ReadInterval(part);
        negative = negative || interval.Value < 0;
        if (interval.Value > LargestParsedInterval)
            tooLarge = interval.Digits;
    }
    const bool unreadable = negative || intervals > 1;
    if (!unreadable && tooLarge.empty())
        return line;
    // The first INTERVAL stays, as INTERVAL=1; the others go.
    std::vector<std::string> kept;
    bool intervalKept = false;
    for (const std::string& part : parts) {
        if (!IsIntervalPart(part)) {
            kept.push_back(part);
        } else if (!intervalKept) {
            intervalKept = true;
            kept.push_back(part.substr(0, part.find('=') + 1) + "1");
        }
    }
    std::string rule;
    for (size_t i = 0; i < kept.size(); ++i)
        rule += (i > 0 ? ";" : "") + kept[i];
    return line.substr(0, colon) + ";" + LongIntervalParameter + "=" + (unreadable ? UnreadableInterval : tooLarge) +
           ":" + rule;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PreparedIcsText prepared = PrepareIcsText(text);
    const std::vector<std::string> lines = OutputLines(prepared.Text);

    // Unfolded: no line but the first begins with a blank or a tab.
    for (size_t i = 1; i < lines.size(); ++i)
        FUZZ_CHECK(lines[i][0] != ' ' && lines[i][0] != '\t', "a prepared line is still folded: " + lines[i]);

    // Every END closes the innermost component open; only components still
    // open at the end of the text stay open.
    std::vector<std::string> open;
    for (const std::string& line : lines) {
        if (const std::string begun = NameAfter(line, "BEGIN:"); !begun.empty()) {
            open.push_back(begun);
            FUZZ_CHECK(open.size() <= LargestIcsNesting, "components nest deeper than the parser is handed");
        } else if (const std::string ended = NameAfter(line, "END:"); !ended.empty()) {
            FUZZ_CHECK(!open.empty() && open.back() == ended, "END:" + ended + " does not close the innermost open");
            open.pop_back();
        }
    }

    // The lines and the stray ENDs are those of the plain reading; RRULE
    // lines differ only where their INTERVAL was carried.
    const Expected expected = Reference(text);
    FUZZ_CHECK(prepared.StrayEnds == expected.StrayEnds, "the stray END lines differ from the plain reading");
    FUZZ_CHECK(lines.size() == expected.Lines.size(), "the prepared text has another number of lines");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& want = expected.Lines[i];
        if (expected.FromInput[i] && IsRule(want))
            FUZZ_CHECK(lines[i] == PreparedRule(want),
                       "an RRULE line is prepared as " + lines[i] + ", not as " + PreparedRule(want));
        else
            FUZZ_CHECK(lines[i] == want, "a line is changed: " + want + " became " + lines[i]);
    }

    // No rule is left with an INTERVAL that the parser would wrap round, or
    // with more than one.
    for (const std::string& line : lines) {
        const size_t colon = IsRule(line) ? ValueStart(line) : std::string::npos;
        if (colon == std::string::npos)
            continue;
        int intervals = 0;
        for (const std::string& part : Split(line.substr(colon + 1), ';')) {
            if (!IsIntervalPart(part))
                continue;
            ++intervals;
            const long long value = ReadInterval(part).Value;
            FUZZ_CHECK(value >= 0 && value <= LargestParsedInterval, "an INTERVAL the parser wraps is left: " + line);
        }
        FUZZ_CHECK(intervals <= 1, "a rule keeps more than one INTERVAL: " + line);
    }

    // Prepared once is prepared for good.
    const PreparedIcsText again = PrepareIcsText(prepared.Text);
    FUZZ_CHECK(again.Text == prepared.Text, "preparing the prepared text changes it");
    FUZZ_CHECK(again.StrayEnds.empty(), "the prepared text still has stray END lines");
    return 0;
}
