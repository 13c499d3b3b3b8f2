/*
 * Turns a holiday import into a one-line request and a one-line answer, and reads both back. The
 * sender builds its line with HolidayHandoffRequest; the receiver gives it to
 * AnswerHolidayHandoff, which parses it, compares the settings files and runs the merge; the
 * sender then takes the counts from ReadHolidayHandoffAnswer. Words are separated by single blanks
 * and a line feed ends the line, so the path is encoded to remain one word. A malformed line gives
 * nullopt, not a partial result.
 */
#include "holidays/HolidayHandoff.h"

#include "holidays/IcsHolidays.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view RequestWord = "merge-holidays";
constexpr std::string_view MergedWord = "merged";
constexpr std::string_view OtherFileAnswer = "other-settings-file\n";

// Upper case only, to match HexValue, which refuses "a" to "f".
constexpr char HexDigits[] = "0123456789ABCDEF";

// A path as one word: bytes other than letters, digits and a few marks
// written as "%" and two hex digits.
std::string EncodedPath(const std::string& path)
{
    std::string word;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative and the shift below would
        // index outside HexDigits. As unsigned, 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= 'a' && byte <= 'z') || c == '/' || c == '.' || c == '-' || c == '_';
        // "%" itself is not plain, so a path containing "%20" is sent as "%2520" and decodes to
        // the same text.
        if (plain) {
            word += c;
        } else {
            word += '%';
            word += HexDigits[byte >> 4];
            word += HexDigits[byte & 0xF];
        }
    }
    return word;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> DecodedPath(std::string_view word)
{
    std::string path;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            path += word[i];
            continue;
        }
        // Both digits must lie within the word: "%20" passes with i = 0 and size 3, while "%2" is
        // refused.
        if (i + 2 >= word.size())
            return std::nullopt;
        const int high = HexValue(word[i + 1]);
        const int low = HexValue(word[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

// The words of a line without its line end, split at single blanks.
std::optional<std::vector<std::string_view>> Words(std::string_view line)
{
    // A missing line end means the line may have been cut short, perhaps in the middle of a
    // number, so it is refused.
    if (line.empty() || line.back() != '\n')
        return std::nullopt;
    line.remove_suffix(1);
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> words;
    size_t start = 0;
    // With <=, a blank at the end yields a final empty word, as two blanks in a row yield one
    // between them; the readers then refuse it as a path or number. After the last word, start is
    // size + 1 and the loop ends.
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

template <typename Number> std::optional<Number> NumberOf(std::string_view word)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used, so "12x" is refused, as are numbers too large for the type and,
    // for size_t, a minus sign.
    if (error != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::string HolidayHandoffRequest(const HandedHolidays& handed)
{
    std::string line(RequestWord);
    line += ' ' + EncodedPath(handed.SettingsFile);
    for (const DateTime date : handed.Dates)
        line += ' ' + std::to_string(WholeDays(date));
    return line + '\n';
}

std::optional<HandedHolidays> ReadHolidayHandoffRequest(const std::string& line)
{
    const auto words = Words(line);
    // At least two words are needed, which also keeps the size() - 2 below from wrapping; a
    // request with no days is valid.
    if (!words || words->size() < 2 || words->front() != RequestWord || (*words)[1].empty())
        return std::nullopt;
    // No more days than one import takes on the command line.
    if (words->size() - 2 > static_cast<size_t>(MaxHolidayDates))
        return std::nullopt;
    HandedHolidays handed;
    const auto path = DecodedPath((*words)[1]);
    if (!path)
        return std::nullopt;
    handed.SettingsFile = *path;
    const int64_t first = WholeDays(MakeDate(1, 1, 1));
    const int64_t last = WholeDays(MakeDate(9999, 12, 31));
    for (size_t i = 2; i < words->size(); ++i) {
        const auto day = NumberOf<int64_t>((*words)[i]);
        // Day numbers are held to the years 1 to 9999 before the cast, and one bad number rejects
        // the entire request.
        if (!day || *day < first || *day > last)
            return std::nullopt;
        handed.Dates.push_back(static_cast<DateTime>(*day));
    }
    return handed;
}

std::optional<std::string>
AnswerHolidayHandoff(const std::string& line, const std::string& ownSettingsFile,
                     const std::function<HolidayMergeCounts(const std::vector<DateTime>&)>& merge)
{
    const auto handed = ReadHolidayHandoffRequest(line);
    if (!handed)
        return std::nullopt;
    // The paths are compared byte for byte, so another spelling of the same file is refused and
    // merge is not called.
    if (handed->SettingsFile != ownSettingsFile)
        return std::string(OtherFileAnswer);
    const HolidayMergeCounts counts = merge(handed->Dates);
    return std::string(MergedWord) + ' ' + std::to_string(counts.Added) + ' ' + std::to_string(counts.AlreadyListed) +
           '\n';
}

std::optional<HolidayMergeCounts> ReadHolidayHandoffAnswer(const std::string& line)
{
    const auto words = Words(line);
    // The refusal is a single word and fails this test, so callers get nullopt for it just as for
    // an unrelated line.
    if (!words || words->size() != 3 || words->front() != MergedWord)
        return std::nullopt;
    const auto added = NumberOf<size_t>((*words)[1]);
    const auto listed = NumberOf<size_t>((*words)[2]);
    if (!added || !listed)
        return std::nullopt;
    return HolidayMergeCounts{*added, *listed};
}
