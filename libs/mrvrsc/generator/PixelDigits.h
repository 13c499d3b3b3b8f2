#pragma once
#include <QColor>
#include <QPoint>

class QPainter;

// Digits drawn pixel by pixel for the 16 x 16 icons, where an outline font
// blurs: 5 pixels wide and 9 high, upright strokes two pixels thick, one
// pixel between digits.
inline constexpr int PixelDigitWidth = 5;
inline constexpr int PixelDigitHeight = 9;

int PixelNumberWidth(int number);
void DrawPixelNumber(QPainter& painter, int number, QPoint topLeft, const QColor& color);
