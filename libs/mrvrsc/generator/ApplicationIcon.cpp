#include "ApplicationIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor PageFill(0xFFFFFF);
const QColor PageEdge(0x7D8590);
const QColor Band(0xD32F2F);
const QColor BandDark(0x9E1F1F);
const QColor Ring(0x4A4A4A);
const QColor Day(0x5A6270);
const QColor WeekColumn(0xB8C4D8);
const QColor Today(0xD32F2F);

// The grid: a week-number column and five days of each of four weeks fit
// every size from 16 pixels up; larger icons show the whole week.
struct Grid {
    int Columns;  // the week column included
    int Rows;
};

Grid GridFor(int size)
{
    return size < 32 ? Grid{5, 3} : Grid{8, 5};
}

// Cells are whole pixels, so small icons stay sharp: each cell and each gap
// is rounded once and the grid is centred in the box it is given.
void DrawDayGrid(QPainter& painter, const QRect& box, int size)
{
    const Grid grid = GridFor(size);
    const int gap = std::max(1, size / 32);
    const int cellWidth = std::max(1, (box.width() - gap * (grid.Columns - 1)) / grid.Columns);
    const int cellHeight = std::max(1, (box.height() - gap * (grid.Rows - 1)) / grid.Rows);
    const int usedWidth = cellWidth * grid.Columns + gap * (grid.Columns - 1);
    const int usedHeight = cellHeight * grid.Rows + gap * (grid.Rows - 1);
    const int left = box.left() + (box.width() - usedWidth) / 2;
    const int top = box.top() + (box.height() - usedHeight) / 2;
    const int todayRow = grid.Rows / 2;
    const int todayColumn = grid.Columns - 2;
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < grid.Rows; ++row) {
        for (int column = 0; column < grid.Columns; ++column) {
            const QColor color = column == 0 ? WeekColumn : row == todayRow && column == todayColumn ? Today : Day;
            painter.fillRect(
                QRect(left + column * (cellWidth + gap), top + row * (cellHeight + gap), cellWidth, cellHeight), color);
        }
    }
}

}  // namespace

QImage DrawApplicationIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    const bool small = size < 32;
    painter.setRenderHint(QPainter::Antialiasing, !small);

    // The page, with a margin that leaves room for the rings on top.
    const double s = size;
    const double edge = small ? 1.0 : s / 32.0;
    const double top = small ? 1.0 : std::round(s * 0.08);
    const QRectF page =
        small ? QRectF(0.5, top + 0.5, s - 1, s - top - 1) : QRectF(edge / 2, top + edge / 2, s - edge, s - top - edge);
    const double radius = small ? 1.5 : s * 0.09;
    QPainterPath outline;
    outline.addRoundedRect(page, radius, radius);
    painter.fillPath(outline, PageFill);
    const double bandBottom = std::round(top + (small ? std::max(3.0, s * 0.22) : s * 0.24));
    QPainterPath bandArea;
    bandArea.addRect(0, 0, s, bandBottom);
    painter.fillPath(outline.intersected(bandArea), Band);
    painter.setPen(QPen(BandDark, edge));
    painter.drawLine(QPointF(edge, bandBottom - edge / 2), QPointF(s - edge, bandBottom - edge / 2));
    painter.setPen(QPen(PageEdge, edge));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    if (!small) {
        // Two binder rings reaching over the top edge.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ring);
        for (const double x : {s * 0.3, s * 0.7})
            painter.drawRoundedRect(QRectF(x - s * 0.045, s * 0.01, s * 0.09, s * 0.2), s * 0.04, s * 0.04);
    }

    const int margin = small ? 2 : static_cast<int>(std::round(s * 0.1));
    const int gridTop = static_cast<int>(bandBottom) + (small ? 1 : static_cast<int>(std::round(s * 0.07)));
    const int gridBottom = size - (small ? 2 : margin);
    DrawDayGrid(painter, QRect(margin, gridTop, size - 2 * margin, gridBottom - gridTop), size);
    return icon;
}
