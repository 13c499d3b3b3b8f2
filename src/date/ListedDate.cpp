/*
 * Writes and reads the dates of a text list, one entry to a line. Writing widens the year of the
 * locale's short picture to four letters; reading takes either the ISO form or the locale's short
 * picture and reports a bad entry as a kind of result instead of throwing Exception.
 */
#include "date/ListedDate.h"

#include "date/DateParsing.h"
#include "date/DateText.h"
#include "date/Errors.h"
#include "date/Locale.h"
#include "date/PictureElement.h"

#include <cctype>
#include <cstddef>

namespace {

constexpr const char* IsoPicture = "yyyy-mm-dd";
constexpr int FullYearLetters = 4;

bool IsDigit(char c)
{
    // The cast matters because isdigit is undefined for negative char values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string ListedDatePicture(const std::string& shortPicture)
{
    std::string picture;
    picture.reserve(shortPicture.size() + 2);
    std::size_t position = 0;
    while (position < shortPicture.size()) {
        const PictureElement element = ReadPictureElement(shortPicture, position);
        // "d.m.yy" becomes "d.m.yyyy". Going by elements leaves a y in quoted text as it is.
        if (element.Kind == ElementKind::Year && element.Count < FullYearLetters)
            picture.append(FullYearLetters, 'y');
        else
            picture.append(shortPicture, position, element.Length);
        position += element.Length;
    }
    return picture;
}

std::string ListedDateText(DateTime date)
{
    return DateText(ListedDatePicture(CurrentLocale().ShortDatePicture), date);
}

bool IsIsoDateText(std::string_view text)
{
    // Both lambdas advance this index, so the checks below must run from left to right. "2024-3-5"
    // passes; "2024-03-051" stops at 10 of 11 characters and fails.
    std::size_t at = 0;
    const auto digits = [&](std::size_t least, std::size_t most) {
        std::size_t count = 0;
        while (at < text.size() && count < most && IsDigit(text[at])) {
            ++at;
            ++count;
        }
        return count >= least;
    };
    const auto dash = [&] { return at < text.size() && text[at++] == '-'; };
    return digits(4, 4) && dash() && digits(1, 2) && dash() && digits(1, 2) && at == text.size();
}

ListedDateReading ReadListedDate(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return {};
    const std::string entry(text);
    try {
        // ISO is tested first, since a day-first picture would take 2024 as the day. The choice
        // makes a temporary string, which the reference keeps alive during parsing.
        const std::string& picture = IsIsoDateText(entry) ? IsoPicture : CurrentLocale().ShortDatePicture;
        return {ListedDateReading::Kind::Date, FmtStrToDate(picture, entry)};
    } catch (const Exception&) {
        // EConvertError derives from Exception, so an impossible date such as 2024-02-30 ends here
        // as well as malformed text.
        return {ListedDateReading::Kind::Unreadable, 0};
    }
}
