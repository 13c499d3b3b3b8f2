/*
 * Draws a month page with any QPainter. LayOutMonthPicture first divides the area into rectangles
 * by fixed shares, then DrawMonthPicture paints into them from back to front: paper, title,
 * headings, day cells, grid lines and today's frame. That order matters, because later layers
 * cover parts of earlier ones. The helpers leave the painter's pen or brush changed, and the cell
 * helpers use whatever font is set, so each step sets what it needs and the caller's state is
 * restored at the end.
 */
#include "mrvutil/MonthPicture.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

const QColor Ink(0x1F2A44);
const QColor WeekendInk(0xC62828);
const QColor HeadingPaper(0x2F4A7A);
const QColor WeekendHeadingPaper(0xA83232);
const QColor WeekColumnPaper(0xE9EDF3);
const QColor WeekInk(0x5A6275);
const QColor GridLine(0xB8C0CC);

// Shares of the area; the rest of the height goes to the day grid.
constexpr double MarginShare = 0.04;
constexpr double TitleShare = 0.13;
constexpr double DayNameShare = 0.07;
// A share of the width, unlike the title and day name shares, which divide the height.
constexpr double WeekColumnShare = 0.07;

QFont PictureFont(double pixelSize, bool bold)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in proportion to the area whatever the device's resolution.
    // Qt accepts only sizes above zero, so a tiny area is held at 1.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    font.setBold(bold);
    return font;
}

// The text takes the font already set on the painter, and the pen is left white afterwards.
void DrawHeadingCell(QPainter& painter, const QRectF& cell, const QColor& paper, const QString& text)
{
    painter.fillRect(cell, paper);
    painter.setPen(Qt::white);
    painter.drawText(cell, Qt::AlignCenter, text);
}

void DrawDayCell(QPainter& painter, const QRectF& cell, const MonthPageDay& day, bool weekend)
{
    using namespace MonthPictureColors;
    // This comes before the weekend choice, so a blank cell in a weekend column gets the outside
    // colour and not the weekend tint.
    if (day.Day == 0) {
        painter.fillRect(cell, QColor(OutsideMonthPaper));
        return;
    }
    painter.fillRect(cell, QColor(weekend ? WeekendPaper : Paper));

    // The number stands in the top-left corner; today's sits on a pill of
    // the today colour that fits its digits.
    const QString number = QString::number(day.Day);
    const double padding = cell.height() * 0.1;
    // Measured with the painter's current font, the same one that draws the number below, so the
    // box and the pill fit the digits.
    const double textWidth = QFontMetricsF(painter.font()).horizontalAdvance(number);
    const double lineHeight = QFontMetricsF(painter.font()).height();
    const QRectF numberBox(cell.left() + padding * 1.5, cell.top() + padding, textWidth, lineHeight);
    QColor numberInk = weekend ? WeekendInk : Ink;
    if (day.Today) {
        // The pill grows sideways only. In a cell 100 high the padding is 10, so the number starts
        // 15 from the left edge and the pill 9 from it.
        const QRectF pill = numberBox.adjusted(-padding * 0.6, 0, padding * 0.6, 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(TodayMark));
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        numberInk = Qt::white;
    }
    // Set after the pill, which was drawn with no pen.
    painter.setPen(numberInk);
    painter.drawText(numberBox, Qt::AlignCenter, number);
}

// Today's frame lies inside its cell, over the grid lines, so they never
// hide it.
void DrawTodayFrame(QPainter& painter, const QRectF& cell, double lineWidth)
{
    // The frame is at least twice as thick as a grid line, so it stands out even in very low
    // cells; a cell 100 high normally gets a frame of 6.
    const double frameWidth = std::max(lineWidth * 2, cell.height() * 0.06);
    painter.setPen(
        QPen(QColor(MonthPictureColors::TodayMark), frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle moves in by half the pen's width to keep the
    // outer edge of the frame on the cell's border.
    painter.drawRect(cell.adjusted(frameWidth / 2, frameWidth / 2, -frameWidth / 2, -frameWidth / 2));
}

}  // namespace

MonthPictureLayout LayOutMonthPicture(const QRectF& area, int weekCount)
{
    MonthPictureLayout layout;
    // Taken from the shorter side, so the margin is equally wide on all four sides.
    const double margin = std::min(area.width(), area.height()) * MarginShare;
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    const double titleHeight = inner.height() * TitleShare;
    const double nameHeight = inner.height() * DayNameShare;
    const double weekWidth = inner.width() * WeekColumnShare;
    const double columnWidth = (inner.width() - weekWidth) / 7;
    const double gridTop = inner.top() + titleHeight + nameHeight;
    // With no weeks this avoids a division by zero, and the row loop below then adds nothing.
    const double rowHeight = (inner.bottom() - gridTop) / std::max(1, weekCount);

    layout.Title = QRectF(inner.left(), inner.top(), inner.width(), titleHeight);
    layout.WeekHeading = QRectF(inner.left(), inner.top() + titleHeight, weekWidth, nameHeight);
    for (int column = 0; column < 7; ++column)
        layout.DayNameCells[column] =
            QRectF(inner.left() + weekWidth + column * columnWidth, layout.WeekHeading.top(), columnWidth, nameHeight);
    for (int row = 0; row < weekCount; ++row) {
        const double top = gridTop + row * rowHeight;
        layout.WeekCells.emplace_back(inner.left(), top, weekWidth, rowHeight);
        std::array<QRectF, 7> cells;
        for (int column = 0; column < 7; ++column)
            cells[column] = QRectF(inner.left() + weekWidth + column * columnWidth, top, columnWidth, rowHeight);
        layout.DayCells.push_back(cells);
    }
    return layout;
}

void DrawMonthPicture(QPainter& painter, const QRectF& area, const MonthPage& page, const MonthPictureTexts& texts)
{
    const auto weekCount = static_cast<int>(page.Weeks.size());
    const MonthPictureLayout layout = LayOutMonthPicture(area, weekCount);
    // Lines thicken with the area but never fall below one unit: 1000 x 750 gives 750 / 700, about
    // 1.07.
    const double lineWidth = std::max(1.0, std::min(area.width(), area.height()) / 700);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, QColor(MonthPictureColors::Paper));

    painter.setFont(PictureFont(layout.Title.height() * 0.6, true));
    painter.setPen(Ink);
    painter.drawText(layout.Title, Qt::AlignCenter, texts.Title);

    painter.setFont(PictureFont(layout.WeekHeading.height() * 0.5, true));
    // WeekInk is the background here, under the white heading text; further down it is the ink of
    // the week numbers.
    DrawHeadingCell(painter, layout.WeekHeading, WeekInk, texts.WeekHeading);
    for (int column = 0; column < 7; ++column)
        DrawHeadingCell(painter, layout.DayNameCells[column],
                        page.WeekendColumns[column] ? WeekendHeadingPaper : HeadingPaper, texts.DayNames[column]);

    for (int row = 0; row < weekCount; ++row) {
        const QRectF& weekCell = layout.WeekCells[row];
        painter.fillRect(weekCell, WeekColumnPaper);
        painter.setFont(PictureFont(weekCell.height() * 0.26, false));
        painter.setPen(WeekInk);
        painter.drawText(weekCell, Qt::AlignCenter, QString::number(page.Weeks[row].WeekNumber));

        // DrawDayCell relies on this font. It is set again in each row because the week number has
        // just used a lighter, smaller one.
        painter.setFont(PictureFont(weekCell.height() * 0.3, true));
        for (int column = 0; column < 7; ++column)
            DrawDayCell(painter, layout.DayCells[row][column], page.Weeks[row].Days[column],
                        page.WeekendColumns[column]);
    }

    // The grid lines go over the cell colours.
    if (weekCount > 0) {
        painter.setPen(QPen(GridLine, lineWidth));
        painter.setBrush(Qt::NoBrush);
        // Taking the first and last rows needs at least one week, which the check above ensures.
        const QRectF grid(layout.WeekCells.front().topLeft(), layout.DayCells.back()[6].bottomRight());
        for (int row = 0; row <= weekCount; ++row) {
            // There is one line more than there are rows, so five weeks get six lines; the last
            // has no row below it and takes the grid's bottom edge.
            const double y = row < weekCount ? layout.WeekCells[row].top() : grid.bottom();
            painter.drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
        }
        painter.drawLine(QPointF(grid.left(), grid.top()), QPointF(grid.left(), grid.bottom()));
        for (int column = 0; column < 7; ++column) {
            const double x = layout.DayCells.front()[column].left();
            painter.drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
        }
        painter.drawLine(QPointF(grid.right(), grid.top()), QPointF(grid.right(), grid.bottom()));
    }
    // A pass of its own after the grid, since lines drawn later would run over the frame.
    for (int row = 0; row < weekCount; ++row)
        for (int column = 0; column < 7; ++column)
            if (page.Weeks[row].Days[column].Today)
                DrawTodayFrame(painter, layout.DayCells[row][column], lineWidth);
    painter.restore();
}
