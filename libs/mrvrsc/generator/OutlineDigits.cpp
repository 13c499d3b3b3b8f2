/*
 * Draws a number as a filled font outline fitted to a box, so its size depends on the visible
 * shape and not on font metrics.
 */
#include "OutlineDigits.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QFont DigitFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Only sets the resolution of the outline, which is rescaled to the box afterwards.
    font.setPixelSize(100);
    return font;
}

}  // namespace

void DrawOutlineNumber(QPainter& painter, int number, const QRectF& box, const QColor& color)
{
    QPainterPath outline;
    outline.addText(0, 0, DigitFont(), QString::number(number));
    const QRectF bounds = outline.boundingRect();
    // Also guards the divisions below; without a usable outline the whole process ends.
    if (outline.isEmpty() || bounds.height() <= 0) {
        std::fputs("No font could draw the day numbers: install a sans-serif font (fonts-dejavu-core).\n", stderr);
        std::exit(1);
    }
    // Digits as tall as the box; squeezed sideways only when too wide.
    const double scaleY = box.height() / bounds.height();
    const double scaleX = std::min(scaleY, box.width() / bounds.width());
    // The last call acts first: the outline is centred on the origin, scaled, then moved to the
    // box's centre.
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scaleX, scaleY);
    place.translate(-bounds.center().x(), -bounds.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(place.map(outline));
}
