/*
 * Paints the holiday pictures with plain vector shapes. DrawHolidayIcon prepares a transparent
 * image, scales the painter so that the drawing functions can work in grid units, and passes
 * control to the one for the requested day. Shapes are laid down back to front, so the order of
 * calls inside each function decides what covers what. The scale is also handed on, because pen
 * widths need it to keep their minimum thickness.
 */
#include "HolidayIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Each picture is drawn on a 48 x 48 grid and scaled to the icon's size;
// a line never gets thinner than one pixel of the icon.
constexpr double Grid = 48;

// The painter scales pen widths too, so one icon pixel is 1 / scale grid units. At 16 pixels the
// scale is 1/3 and the minimum is 3 units: a width of 1.5 is raised to 3, while 5 stays as it is.
QPen Line(const QColor& color, double width, double scale)
{
    QPen pen(color, std::max(width, 1.0 / scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void DrawNewYear(QPainter& painter, double scale)
{
    painter.setPen(Line(QColor(0x0A1230), 1.5, scale));
    painter.setBrush(QColor(0x14214F));
    painter.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);

    // A burst of gold rays with coloured sparks at their tips.
    const QPointF centre(24, 23);
    const QColor sparks[] = {QColor(0xFF5252), QColor(0x40C4FF), QColor(0xFFEB3B), QColor(0xE040FB)};
    // Twelve rays stand 30 degrees apart, and the four spark colours go round three times.
    for (int ray = 0; ray < 12; ++ray) {
        const double angle = ray * std::numbers::pi / 6;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.setPen(Line(QColor(0xFFD54F), 3.2, scale));
        // Rays run from 6 to 15 units out, clear of the white centre disc of radius 3.5. The
        // sparks span 16 to 22 units, which keeps them inside the square: the lowest ends at y =
        // 23 + 22 = 45.
        painter.drawLine(centre + direction * 6, centre + direction * 15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(sparks[ray % 4]);
        painter.drawEllipse(centre + direction * 19, 3, 3);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 3.5, 3.5);
}

void DrawShamrock(QPainter& painter, double scale)
{
    const QColor leaf(0x38B24E);
    const QColor edge(0x1B6B2C);
    // Stem first, so the leaves cover its top.
    painter.setPen(Line(edge, 5, scale));
    QPainterPath stem;
    stem.moveTo(24, 24);
    stem.quadTo(26, 37, 35, 46);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stem);

    // Three heart-shaped leaves, two round lobes each, pointing inwards;
    // joined into one outline so no inner edges show.
    const auto circle = [](QPointF centre, double radius) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        return path;
    };
    // The small disc in the middle ties the three leaves together where their narrow tips meet.
    QPainterPath leaves = circle(QPointF(24, 23), 5);
    // y grows downwards, so -90 points up, and 30 and 150 point to the lower right and lower left.
    // That leaves the space straight below for the stem.
    for (const double degrees : {-90.0, 30.0, 150.0}) {
        const double angle = degrees * std::numbers::pi / 180;
        const QPointF out(std::cos(angle), std::sin(angle));
        // A quarter turn of the outward direction, used to place the two lobes on either side of
        // the leaf's axis.
        const QPointF side(-out.y(), out.x());
        const QPointF centre = QPointF(24, 23) + out * 11.5;
        // A triangle with its tip near the middle and its base across the lobes gives the heart
        // its point. For the upper leaf it runs from (24, 22.5) to a base at y = 10 between x =
        // 12.5 and 35.5.
        QPainterPath point;
        point.addPolygon(QPolygonF({QPointF(24, 23) + out * 0.5, centre + side * 11.5 + out * 1.5,
                                    centre - side * 11.5 + out * 1.5, QPointF(24, 23) + out * 0.5}));
        leaves = leaves.united(circle(centre + side * 5.5 + out * 1.5, 8))
                     .united(circle(centre - side * 5.5 + out * 1.5, 8))
                     .united(point);
    }
    painter.setPen(Line(edge, 1.5, scale));
    painter.setBrush(leaf);
    painter.drawPath(leaves);
}

void DrawFlag(QPainter& painter, double scale, int size)
{
    const QRectF flag(2, 9, 44, 30);
    // Thirteen stripes where they can be told apart, seven below that.
    const int stripes = size >= 48 ? 13 : 7;
    // At 16 pixels a seventh of the 30 units is about 1.4 pixels, whereas a thirteenth would be
    // under 0.8 and blur into its neighbours.
    const double stripe = flag.height() / stripes;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < stripes; ++i) {
        painter.setBrush(i % 2 == 0 ? QColor(0xC8102E) : QColor(Qt::white));
        painter.drawRect(QRectF(flag.left(), flag.top() + i * stripe, flag.width(), stripe));
    }
    // The height is a whole number of stripes in both cases, so the lower edge falls exactly
    // between two stripes.
    const QRectF canton(flag.left(), flag.top(), flag.width() * 0.45, stripe * (stripes == 13 ? 7 : 4));
    painter.setBrush(QColor(0x1A2B6D));
    painter.drawRect(canton);
    // At 16 pixels these dots would be only 0.8 pixels across, so small flags keep a plain canton.
    if (size >= 32) {
        painter.setBrush(Qt::white);
        const int rows = 3;
        const int columns = 4;
        // The middle row is shifted by a quarter of a column to stagger the dots.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                painter.drawEllipse(
                    QPointF(canton.left() + canton.width() * (column + 0.5 + (row % 2) * 0.25) / columns,
                            canton.top() + canton.height() * (row + 0.5) / rows),
                    1.2, 1.2);
    }
    // The frame comes last so that stripes and canton do not paint over its inner half.
    painter.setPen(Line(QColor(0x5A5A5A), 1, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(flag);
}

void DrawPumpkin(QPainter& painter, double scale)
{
    const QColor body(0xF57C00);
    const QColor rib(0xB84A00);
    const QColor face(0x2A1300);
    // The stalk is drawn before the body, which then hides its lower end.
    painter.setPen(Line(QColor(0x33691E), 4, scale));
    painter.drawLine(QPointF(24, 14), QPointF(27, 6));

    painter.setPen(Line(rib, 1.5, scale));
    painter.setBrush(body);
    // Three overlapping ellipses, the middle one last: it covers the inner edges of the outer two,
    // and the outlines left visible read as ribs.
    painter.drawEllipse(QRectF(3, 13, 26, 31));
    painter.drawEllipse(QRectF(19, 13, 26, 31));
    painter.drawEllipse(QRectF(13, 12, 22, 33));

    // Eyes, nose and a toothy grin.
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawPolygon(QPolygonF({QPointF(11, 26), QPointF(20, 26), QPointF(15.5, 19)}));
    painter.drawPolygon(QPolygonF({QPointF(28, 26), QPointF(37, 26), QPointF(32.5, 19)}));
    painter.drawPolygon(QPolygonF({QPointF(22, 31), QPointF(26, 31), QPointF(24, 28)}));
    // The upper edge is straight; the lower one zigzags between y = 40 or 41 and 37, which leaves
    // the teeth.
    painter.drawPolygon(QPolygonF({QPointF(10, 33), QPointF(38, 33), QPointF(34, 40), QPointF(28, 37), QPointF(24, 41),
                                   QPointF(20, 37), QPointF(14, 40)}));
}

void DrawTree(QPainter& painter, double scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6D4C41));
    // The trunk starts 2 units above the base of the lowest tier, which is painted over it, so no
    // gap can show.
    painter.drawRect(QRectF(20, 38, 8, 9));

    painter.setPen(Line(QColor(0x0F4D1E), 1.5, scale));
    painter.setBrush(QColor(0x2E8B3A));
    // Tiers go from the bottom up, each overlapping the tip of the one before: the second reaches
    // down to y = 29, past the first tip at 17.
    painter.drawPolygon(QPolygonF({QPointF(24, 17), QPointF(45, 40), QPointF(3, 40)}));
    painter.drawPolygon(QPolygonF({QPointF(24, 10), QPointF(40, 29), QPointF(8, 29)}));
    painter.drawPolygon(QPolygonF({QPointF(24, 5), QPointF(34, 19), QPointF(14, 19)}));

    painter.setPen(Qt::NoPen);
    const QColor baubles[] = {QColor(0xE53935), QColor(0xFFD600), QColor(0x29B6F6), QColor(0xE53935)};
    const QPointF places[] = {QPointF(13, 36), QPointF(33, 35), QPointF(20, 25), QPointF(29, 16)};
    // Colours and places are paired by index, so both arrays must keep the same length as this
    // loop.
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(baubles[i]);
        painter.drawEllipse(places[i], 2.6, 2.6);
    }

    // A star on top.
    QPolygonF star;
    // Outer and inner corners alternate every 36 degrees; starting at -90 makes the first tip
    // point straight up.
    for (int point = 0; point < 10; ++point) {
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        const double radius = point % 2 == 0 ? 6.5 : 2.8;
        star << QPointF(24 + radius * std::cos(angle), 6 + radius * std::sin(angle));
    }
    painter.setPen(Line(QColor(0xB28704), 1, scale));
    painter.setBrush(QColor(0xFFD600));
    painter.drawPolygon(star);
}

}  // namespace

QImage DrawHolidayIcon(Holiday holiday, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = size / Grid;
    // From here on coordinates are grid units, not pixels; at size 24 the scale is 0.5.
    painter.scale(scale, scale);
    switch (holiday) {
    case Holiday::NewYear:
        DrawNewYear(painter, scale);
        break;
    case Holiday::SaintPatrick:
        DrawShamrock(painter, scale);
        break;
    case Holiday::Independence:
        // The flag alone also takes the pixel size, since it picks its stripe count and dots by
        // it.
        DrawFlag(painter, scale, size);
        break;
    case Holiday::Halloween:
        DrawPumpkin(painter, scale);
        break;
    case Holiday::Christmas:
        DrawTree(painter, scale);
        break;
    }
    return icon;
}
