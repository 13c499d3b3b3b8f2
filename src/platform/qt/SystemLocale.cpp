/*
 * Builds the program's date and time settings from a Qt locale, rewriting Qt's format pictures in
 * the program's own picture letters. The separators are found first, because the rewriting needs
 * them to decide which literal text must be quoted. The short date is then checked for fields that
 * can be told apart when typed, and may be replaced together with its separator, so it is settled
 * before the other pictures are rewritten. Names and the morning and afternoon texts are copied as
 * the locale gives them.
 */
#include "platform/qt/SystemLocale.h"

#include <cctype>

namespace {

// Stands in for a short date whose fields run together. Its mm is the month: in the program's
// pictures minutes are n.
constexpr const char* TypeableShortPicture = "yyyy-mm-dd";

bool IsAsciiLetter(QChar c)
{
    // The range test must come first: the cast keeps just the low byte, so U+0141 would otherwise
    // pass as 0x41, the letter A.
    return c.unicode() < 128 && std::isalpha(static_cast<unsigned char>(c.unicode()));
}

// The first character between date fields that is not a letter or blank.
char FirstSeparatorIn(const QString& qtPicture, char fallback)
{
    // Quoted text is passed over, and a doubled quote flips the flag twice, leaving it as it was.
    // "dd.MM.yyyy" gives a dot; a picture of letters and blanks alone gives the fallback.
    bool inQuote = false;
    for (QChar c : qtPicture) {
        if (c == u'\'') {
            inQuote = !inQuote;
        } else if (!inQuote && !IsAsciiLetter(c) && !c.isSpace() && c.unicode() < 128) {
            return static_cast<char>(c.unicode());
        }
    }
    return fallback;
}

// Appends literal text so that DateText writes it back unchanged.
void AppendLiteral(std::string& out, const QString& literal, char dateSeparator, char timeSeparator)
{
    if (literal.isEmpty())
        return;
    bool needsQuotes = false;
    for (QChar c : literal) {
        // Letters could be read as fields, and a bare slash or colon stands for the separator.
        // With a dot as date separator a literal slash is therefore quoted; with a slash as
        // separator it can stay bare.
        const bool special = IsAsciiLetter(c) || c == u'"' || c == u'\'' || (c == u'/' && dateSeparator != '/') ||
                             (c == u':' && timeSeparator != ':');
        needsQuotes = needsQuotes || special;
    }
    const std::string text = literal.toStdString();
    if (!needsQuotes) {
        out += text;
    } else if (!literal.contains(u'"')) {
        // Double quotes are the first choice, so an apostrophe inside survives: o'clock is written
        // as "o'clock".
        out += '"' + text + '"';
    } else {
        out += '\'' + text + '\'';
    }
}

std::string Repeat(char letter, int count)
{
    return std::string(static_cast<size_t>(count), letter);
}

}  // namespace

// Walks the picture by runs of one character. Field letters become elements; other text gathers in
// literal and is flushed before the next element, so quoted and bare pieces side by side come out
// as one literal. For example, dddd, d 'de' MMMM becomes dddd, d" de "mmmm.
std::string TranslateQtPicture(const QString& qtPicture, char dateSeparator, char timeSeparator)
{
    std::string out;
    QString literal;
    const auto flush = [&] {
        AppendLiteral(out, literal, dateSeparator, timeSeparator);
        literal.clear();
    };
    for (qsizetype i = 0; i < qtPicture.size();) {
        const QChar c = qtPicture[i];
        if (c == u'\'') {
            // Quoted literal; two quotes in a row stand for one quote.
            ++i;
            if (i < qtPicture.size() && qtPicture[i] == u'\'') {
                literal += u'\'';
                ++i;
                continue;
            }
            // Copies up to the closing quote; a quote that is not closed takes the rest of the
            // picture.
            while (i < qtPicture.size()) {
                if (qtPicture[i] == u'\'') {
                    // A doubled quote inside does not end the literal: 'o''clock' gives o'clock.
                    if (i + 1 < qtPicture.size() && qtPicture[i + 1] == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += qtPicture[i++];
            }
            continue;
        }
        qsizetype run = 1;
        while (i + run < qtPicture.size() && qtPicture[i + run] == c)
            ++run;
        const int count = static_cast<int>(run);
        std::string element;
        switch (c.unicode()) {
        case u'd':
            element = Repeat('d', std::min(count, 4));
            break;
        case u'M':
            // Qt's M is the month and its m the minute; here the month takes m, so the minute
            // below must become n.
            element = Repeat('m', std::min(count, 4));
            break;
        case u'y':
            // Three or more letters give the full year, one or two the short one.
            element = count <= 2 ? "yy" : "yyyy";
            break;
        case u'h':
        case u'H':
            // Both of Qt's hour letters end up as h, at most two of them.
            element = Repeat('h', std::min(count, 2));
            break;
        case u'm':
            element = Repeat('n', std::min(count, 2));
            break;
        case u's':
            element = Repeat('s', std::min(count, 2));
            break;
        case u'z':
            element = count >= 2 ? "zzz" : "z";
            break;
        case u'A':
        case u'a':
            element = "ampm";
            break;
        case u'P':
        case u'p':
            // The second letter of AP / ap; written by "ampm" already.
            if (i > 0 && (qtPicture[i - 1] == u'A' || qtPicture[i - 1] == u'a')) {
                i += run;
                continue;
            }
            // With no A just before it, a P leaves element empty and is kept as literal text.
            break;
        case u't':
            i += run;
            continue;  // time zone: not part of a date picture
        default:
            break;
        }
        if (element.empty()) {
            literal += qtPicture.mid(i, run);
        } else {
            flush();
            out += element;
        }
        i += run;
    }
    // Text after the last field, such as the closing dot of "d. M. yyyy.", is still waiting here.
    flush();
    return out;
}

// True when a dash, dot or slash stands between neighbouring fields. "dd.mm.yyyy" passes; "d mmm
// yyyy" fails at the first m, as a blank does not count. A picture with one field or none passes.
bool FieldsSeparatedForTyping(const std::string& picture)
{
    const auto isField = [](char c) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower == 'd' || lower == 'm' || lower == 'y';
    };
    bool seenField = false;
    bool separatorSince = false;
    char quote = 0;
    for (size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (quote) {
            // Letters in quotes are not fields, but a separator in quotes counts, since it is part
            // of the written date too.
            if (c == quote)
                quote = 0;
            else if (c == '-' || c == '.' || c == '/')
                separatorSince = true;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (isField(c)) {
            // The letters within a run are one field, whatever their case, so yyyy is tested at
            // its first y and not against itself.
            const bool startsRun = i == 0 || std::tolower(static_cast<unsigned char>(picture[i - 1])) !=
                                                 std::tolower(static_cast<unsigned char>(c));
            if (startsRun && seenField && !separatorSince)
                return false;
            seenField = true;
            separatorSince = false;
        } else if (c == '-' || c == '.' || c == '/') {
            separatorSince = true;
        }
    }
    return true;
}

LocaleValues LocaleValuesFrom(const QLocale& locale)
{
    LocaleValues values;
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    values.DateSeparatorChar = FirstSeparatorIn(shortDate, '/');
    values.TimeSeparatorChar = FirstSeparatorIn(shortTime, ':');
    const char dateSep = values.DateSeparatorChar;
    const char timeSep = values.TimeSeparatorChar;

    values.ShortDatePicture = TranslateQtPicture(shortDate, dateSep, timeSep);
    // Picture and separator change together, or the new picture's dashes would not match
    // DateSeparatorChar.
    if (!FieldsSeparatedForTyping(values.ShortDatePicture)) {
        values.ShortDatePicture = TypeableShortPicture;
        values.DateSeparatorChar = '-';
    }
    // Takes DateSeparatorChar and not dateSep, which is out of date once the short picture was
    // replaced. If the slash gave way to a dash, a literal slash here now has to be quoted.
    values.LongDatePicture =
        TranslateQtPicture(locale.dateFormat(QLocale::LongFormat), values.DateSeparatorChar, timeSep);
    values.ShortTimePicture = TranslateQtPicture(shortTime, values.DateSeparatorChar, timeSep);
    values.LongTimePicture =
        TranslateQtPicture(locale.timeFormat(QLocale::LongFormat), values.DateSeparatorChar, timeSep);

    for (int month = 1; month <= 12; ++month) {
        values.MonthAbbreviations[static_cast<size_t>(month - 1)] =
            locale.monthName(month, QLocale::ShortFormat).toStdString();
        values.MonthNames[static_cast<size_t>(month - 1)] = locale.monthName(month, QLocale::LongFormat).toStdString();
    }
    // Qt counts Monday as 1 and Sunday as 7; the program counts Sunday as 1.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Sunday, 1 here, asks Qt for day 7; Monday, 2, asks for 1; Saturday, 7, asks for 6.
        // Sunday's names thus land at index 0.
        const int qtDay = weekday == 1 ? 7 : weekday - 1;
        values.DayAbbreviations[static_cast<size_t>(weekday - 1)] =
            locale.dayName(qtDay, QLocale::ShortFormat).toStdString();
        values.DayNames[static_cast<size_t>(weekday - 1)] = locale.dayName(qtDay, QLocale::LongFormat).toStdString();
    }
    values.TimeAmText = locale.amText().toStdString();
    values.TimePmText = locale.pmText().toStdString();
    return values;
}

// Reads the settings as they are at the call; a later change in the system is seen by calling
// again.
LocaleValues ReadSystemLocale()
{
    return LocaleValuesFrom(QLocale::system());
}
