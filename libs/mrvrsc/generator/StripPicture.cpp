#include "StripPicture.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A small calendar page: a red band over a grid of days.
void DrawPageMotif(QPainter& painter, const QRectF& page)
{
    painter.setPen(QPen(QColor(0x7D8590), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, 2.5, 2.5);
    const QRectF band(page.left(), page.top(), page.width(), page.height() * 0.28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD32F2F));
    painter.drawRoundedRect(band, 2.5, 2.5);
    painter.drawRect(band.adjusted(0, band.height() / 2, 0, 0));
    const double cell = page.width() / 7;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 6; ++column) {
            painter.setBrush(column == 0 ? QColor(0xE57373) : QColor(0x90A4C4));
            painter.drawRect(
                QRectF(page.left() + cell * (column + 0.75), band.bottom() + 3 + row * 5.5, cell * 0.6, 3));
        }
    }
}

}  // namespace

QImage DrawStripPicture()
{
    QImage strip(StripSize, QImage::Format_RGB32);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft blue band, lit from above, as deep as the part that shows.
    QLinearGradient sky(0, 0, 0, StripShownSize.height());
    sky.setColorAt(0, QColor(0xEEF3FA));
    sky.setColorAt(1, QColor(0xC3D2E8));
    painter.fillRect(strip.rect(), QColor(0xC3D2E8));
    painter.fillRect(QRect(QPoint(0, 0), StripShownSize), sky);
    painter.fillRect(QRect(0, 0, StripSize.width(), 1), QColor(0x8FA3C0));
    painter.fillRect(QRect(0, 1, StripSize.width(), 1), Qt::white);

    // Left: three overlapping pages. Right: a week of seven dots, the
    // weekend's two in red.
    DrawPageMotif(painter, QRectF(22.5, 8.5, 22, 22));
    DrawPageMotif(painter, QRectF(32.5, 6.5, 22, 22));
    DrawPageMotif(painter, QRectF(42.5, 4.5, 22, 22));
    painter.setPen(Qt::NoPen);
    for (int day = 0; day < 7; ++day) {
        painter.setBrush(day >= 5 ? QColor(0xD35454) : QColor(0x5C7CAE));
        painter.drawEllipse(QPointF(356 + day * 9, 18), 3.2, 3.2);
    }
    return strip;
}
