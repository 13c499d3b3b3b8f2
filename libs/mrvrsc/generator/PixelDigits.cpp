/*
 * Paints a number from a fixed table of glyphs, one filled pixel at a time, with no font involved.
 * Measuring and drawing both go through the number's decimal text and the same digit width and
 * gap, so a caller can use the width to place the number before drawing it. Only the set pixels
 * are painted, so the background shows through the rest.
 */
#include "PixelDigits.h"

#include <QPainter>
#include <QString>

namespace {

// One row per string, '#' a pixel of the digit.
const char* const Glyphs[10][PixelDigitHeight] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "####.", "..##.", "..##.", "..##.", "..##.", "..##.", "..##."},
    {".###.", "##.##", "...##", "...##", "..##.", ".##..", "##...", "##...", "#####"},
    {"####.", "...##", "...##", "...##", ".###.", "...##", "...##", "...##", "####."},
    {"...##", "..###", ".####", "##.##", "##.##", "#####", "...##", "...##", "...##"},
    {"#####", "##...", "##...", "####.", "...##", "...##", "...##", "##.##", ".###."},
    {".###.", "##...", "##...", "####.", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"#####", "...##", "...##", "..##.", "..##.", ".##..", ".##..", ".##..", ".##.."},
    {".###.", "##.##", "##.##", "##.##", ".###.", "##.##", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", "##.##", ".####", "...##", "...##", "...##", ".###."},
};

}  // namespace

int PixelNumberWidth(int number)
{
    const auto digits = static_cast<int>(QString::number(number).size());
    // The gap stands between digits and not after the last: 12 takes 2 * 5 + 1 = 11 pixels.
    return digits * PixelDigitWidth + (digits - 1);
}

void DrawPixelNumber(QPainter& painter, int number, QPoint topLeft, const QColor& color)
{
    int left = topLeft.x();
    for (const QChar digit : QString::number(number)) {
        // A minus sign has the digit value -1, which is no index into the table, so number must
        // not be negative.
        const auto& glyph = Glyphs[digit.digitValue()];
        for (int row = 0; row < PixelDigitHeight; ++row)
            for (int column = 0; column < PixelDigitWidth; ++column)
                if (glyph[row][column] == '#')
                    painter.fillRect(left + column, topLeft.y() + row, 1, 1, color);
        left += PixelDigitWidth + 1;
    }
}
