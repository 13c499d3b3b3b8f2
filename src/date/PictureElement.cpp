/*
 * Splits a date picture into elements, one for each call, and keeps no state between calls. The
 * first character, in either case, picks the branch, and a helper measures how far the element
 * reaches. The caller finds the next element by stepping forward by Length, which is at least 1.
 * Text is a view into the picture, so it is valid only while the picture's characters live.
 */
#include "date/PictureElement.h"

namespace {

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The prefix must already be in upper case, since only the letters of text are raised: "am/pm"
// matches "AM/PM".
bool StartsWithNoCase(std::string_view text, std::string_view upperPrefix)
{
    if (text.size() < upperPrefix.size())
        return false;
    for (std::size_t i = 0; i < upperPrefix.size(); ++i)
        if (UpperAscii(text[i]) != upperPrefix[i])
            return false;
    return true;
}

// Letters of either case make one run.
int RunLength(std::string_view picture, std::size_t position)
{
    const char letter = UpperAscii(picture[position]);
    std::size_t end = position + 1;
    while (end < picture.size() && UpperAscii(picture[end]) == letter)
        ++end;
    return static_cast<int>(end - position);
}

// A run takes one picture character for each letter, so Length and Count agree: "yyyy" gives 4 and
// 4.
PictureElement Run(ElementKind kind, int count)
{
    return {kind, static_cast<std::size_t>(count), count, {}};
}

PictureElement Single(ElementKind kind, std::string_view picture, std::size_t position)
{
    return {kind, 1, 0, picture.substr(position, 1)};
}

PictureElement QuotedText(std::string_view picture, std::size_t position)
{
    // Only the same quote character closes the text, so the other kind may stand inside. For 'at'
    // at position 0, close is 3, Length is 4 and Text is the two letters.
    const std::size_t close = picture.find(picture[position], position + 1);
    if (close == std::string_view::npos)  // an open quote runs to the end
        return {ElementKind::Quoted, picture.size() - position, 0, picture.substr(position + 1)};
    return {ElementKind::Quoted, close - position + 1, 0, picture.substr(position + 1, close - position - 1)};
}

PictureElement StartingWithA(std::string_view picture, std::size_t position)
{
    const std::string_view rest = picture.substr(position);
    if (StartsWithNoCase(rest, "AM/PM"))
        return {ElementKind::AmPmFromPicture, 5, 0, rest.substr(0, 5)};
    if (StartsWithNoCase(rest, "A/P"))
        return {ElementKind::AmPmFromPicture, 3, 0, rest.substr(0, 3)};
    if (StartsWithNoCase(rest, "AMPM"))
        return {ElementKind::AmPmFromLocale, 4, 0, {}};
    const int run = RunLength(picture, position);
    // One or two letters make no day name: for "aa" this call returns the first as a literal and
    // the next call the second.
    if (run >= 3)
        return Run(ElementKind::DayName, run);
    return Single(ElementKind::Literal, picture, position);
}

}  // namespace

PictureElement ReadPictureElement(std::string_view picture, std::size_t position)
{
    const char c = picture[position];
    switch (UpperAscii(c)) {
    case '"':
    case '\'':
        return QuotedText(picture, position);
    case '/':
        return {ElementKind::DateSeparator, 1, 0, {}};
    case ':':
        return {ElementKind::TimeSeparator, 1, 0, {}};
    case 'A':
        return StartingWithA(picture, position);
    case 'D':
        return Run(ElementKind::Day, RunLength(picture, position));
    case 'M':
        // Stays Month even after an hour element; reading it as minutes depends on the element
        // before, which is not looked at here.
        return Run(ElementKind::Month, RunLength(picture, position));
    case 'Y':
        return Run(ElementKind::Year, RunLength(picture, position));
    case 'H':
        return Run(ElementKind::Hour, RunLength(picture, position));
    case 'N':
        return Run(ElementKind::Minute, RunLength(picture, position));
    case 'S':
        return Run(ElementKind::Second, RunLength(picture, position));
    case 'Z':
        return Run(ElementKind::Millisecond, RunLength(picture, position));
    case 'T':
        return Run(ElementKind::Time, RunLength(picture, position));
    case 'C':
        return Run(ElementKind::DateAndTime, RunLength(picture, position));
    case 'E':
        return Run(ElementKind::EraYear, RunLength(picture, position));
    case 'G':
        return Run(ElementKind::EraName, RunLength(picture, position));
    default:
        return Single(ElementKind::Literal, picture, position);
    }
}

bool IsLetterElement(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Literal:
    case ElementKind::Quoted:
    case ElementKind::DateSeparator:
    case ElementKind::TimeSeparator:
        return false;
    // A kind added to the enum counts as a letter element unless it is listed above.
    default:
        return true;
    }
}
