/*
 * Measures UTF-8 text with the font ToQFont makes, the same conversion the painter uses, so layout
 * and drawing agree.
 */
#include "monthcal/qt/QtTextMeasurer.h"

#include "platform/qt/QtColors.h"

#include <QFontMetrics>
#include <QString>

TextSize QtTextMeasurer::Measure(const Font& font, std::string_view text) const
{
    const QFontMetrics metrics(ToQFont(font));
    const QString qtText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The height is the font's, whatever the text, so an empty text still has one.
    return {metrics.horizontalAdvance(qtText), metrics.height()};
}
