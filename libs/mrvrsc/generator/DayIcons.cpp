/*
 * Draws a day number over a background shape. PaletteOf turns style and Sunday flag into colours,
 * DrawBackground paints the shape and returns the box it leaves for the digits, and DrawDayIcon
 * centres the number in that box. Up to 16 pixels the digit boxes are fixed pixel positions filled
 * by DrawPixelNumber; above that they grow with the icon and DrawOutlineNumber fills them.
 */
#include "DayIcons.h"

#include "OutlineDigits.h"
#include "PixelDigits.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct Palette {
    QColor Fill;
    QColor FillLight;
    QColor Edge;
    QColor Digits;
};

Palette PaletteOf(DayIconStyle style, bool sunday)
{
    switch (style) {
    case DayIconStyle::Page:
        return {QColor(0xFFFFFF), QColor(0xFFFFFF), QColor(0x7D8590), sunday ? QColor(0xD0201C) : QColor(0x1A1A1A)};
    case DayIconStyle::Tile:
        return sunday ? Palette{QColor(0xA3161A), QColor(0xE53935), QColor(0x6E0E11), Qt::white}
                      : Palette{QColor(0x1A3275), QColor(0x3461D1), QColor(0x0F1E4A), Qt::white};
    case DayIconStyle::Disc:
        return sunday ? Palette{QColor(0xC62828), QColor(0xF05545), QColor(0x7F1515), Qt::white}
                      : Palette{QColor(0xF2A000), QColor(0xFFCA4A), QColor(0x9A5B00), QColor(0x2B1700)};
    }
    // Reached only for a value outside the enum; default QColors are invalid.
    return {};
}

const QColor PageBand(0xD32F2F);
const QColor PageBandDark(0x9E1F1F);
const QColor Ring(0x4A4A4A);

// The background shape; returns the box the digits go in.
QRectF DrawBackground(QPainter& painter, DayIconStyle style, const Palette& palette, int size)
{
    const double s = size;
    // One whole pixel on the smallest icon, then in proportion: 1.5 pixels at 48.
    const double edge = size <= 16 ? 1.0 : s / 32.0;
    const QRectF whole(0, 0, s, s);
    // A pen straddles its path, so the shape is inset by half the pen width; otherwise the outer
    // half of the edge would be cut off at the image border.
    const QRectF inside = whole.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    QLinearGradient shade(0, 0, 0, s);
    // Lighter at the top, darker at the bottom; the page has white for both, so it stays flat.
    shade.setColorAt(0, palette.FillLight);
    shade.setColorAt(1, palette.Fill);
    painter.setPen(QPen(palette.Edge, edge));
    painter.setBrush(shade);

    switch (style) {
    case DayIconStyle::Page: {
        const double radius = s * 0.1;
        const double band = size <= 16 ? 4 : s * 0.3;
        painter.drawRoundedRect(inside, radius, radius);
        // The page shape again as a path: clipping the band to it makes the band follow the
        // rounded upper corners instead of filling them square.
        QPainterPath top;
        top.addRoundedRect(inside, radius, radius);
        QPainterPath bandArea;
        bandArea.addRect(0, 0, s, band);
        painter.fillPath(top.intersected(bandArea), PageBand);
        painter.setPen(QPen(PageBandDark, edge));
        painter.drawLine(QPointF(edge, band - edge / 2), QPointF(s - edge, band - edge / 2));
        if (size > 16) {
            // Two binder rings over the band.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ring);
            for (const double x : {s * 0.3, s * 0.7})
                painter.drawRoundedRect(QRectF(x - s * 0.045, s * 0.03, s * 0.09, s * 0.17), s * 0.04, s * 0.04);
        }
        // With the band 4 pixels high, the small box covers rows 5 to 13, leaving one free row
        // below the band.
        return size <= 16 ? QRectF(1, band + 1, 14, 9)
                          : QRectF(s * 0.14, band + s * 0.1, s * 0.72, s - band - s * 0.22);
    }
    case DayIconStyle::Tile: {
        const double radius = s * 0.18;
        painter.drawRoundedRect(inside, radius, radius);
        return size <= 16 ? QRectF(0, 3, 16, 9) : QRectF(s * 0.12, s * 0.22, s * 0.76, s * 0.56);
    }
    case DayIconStyle::Disc:
        // At 16 pixels two digits reach the rim, where an edge line would
        // touch them.
        if (size <= 16)
            painter.setPen(Qt::NoPen);
        painter.drawEllipse(size <= 16 ? whole : inside);
        return size <= 16 ? QRectF(0, 3, 16, 9) : QRectF(s * 0.19, s * 0.28, s * 0.62, s * 0.44);
    }
    return whole;
}

}  // namespace

QImage DrawDayIcon(int day, DayIconStyle style, bool sunday, int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    const Palette palette = PaletteOf(style, sunday);
    const QRectF digitBox = DrawBackground(painter, style, palette, size);

    if (size <= 16) {
        // Pixel digits must land on whole pixels, so smoothing is switched off after the
        // background has used it.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int width = PixelNumberWidth(day);
        // The added 1 rounds an odd leftover up before the cast truncates. In the 14-wide page box
        // starting at 1, a width of 9 gives 1 + 6 / 2 = 4, while a width of 10 gives 3.5, cut to
        // the exact centre 3.
        const int left = static_cast<int>(digitBox.left() + (digitBox.width() - width + 1) / 2);
        DrawPixelNumber(painter, day, QPoint(left, static_cast<int>(digitBox.top())), palette.Digits);
    } else {
        DrawOutlineNumber(painter, day, digitBox, palette.Digits);
    }
    return icon;
}
