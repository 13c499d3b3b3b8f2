/*
 * Translates a date picture element by element into a Qt display format, putting separators and
 * fixed text in quotes and giving up with an empty string at the first element it has no
 * counterpart for.
 */
#include "dialogs/DatePickerFormat.h"

#include "date/PictureElement.h"

namespace {

QString Quoted(const QString& text)
{
    // Inside quotes Qt reads two apostrophes as one, so o'clock becomes 'o''clock'.
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

}  // namespace

QString DateEditFormat(const std::string& picture, char dateSeparator)
{
    QString format;
    std::size_t position = 0;
    while (position < picture.size()) {
        const PictureElement element = ReadPictureElement(picture, position);
        position += element.Length;
        switch (element.Kind) {
        case ElementKind::Day:
            // Longer day runs are refused, while a month run is cut to four letters and a year
            // becomes two or four: a Count of 3 gives yyyy.
            if (element.Count > 4)
                return {};
            format += QString(element.Count, QLatin1Char('d'));
            break;
        case ElementKind::Month:
            format += QString(std::min(element.Count, 4), QLatin1Char('M'));
            break;
        case ElementKind::Year:
            format += element.Count <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case ElementKind::DateSeparator:
            format += Quoted(QString(QLatin1Char(dateSeparator)));
            break;
        case ElementKind::Literal:
        case ElementKind::Quoted:
            format += Quoted(QString::fromUtf8(element.Text.data(), static_cast<qsizetype>(element.Text.size())));
            break;
        default:
            return {};
        }
    }
    return format;
}
