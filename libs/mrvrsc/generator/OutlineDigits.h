#pragma once
#include <QColor>
#include <QRectF>

class QPainter;

// A number in a bold sans-serif outline, scaled so its digits fill the
// height of box and never its width, centred; for 32 x 32 and larger.
// Ends the generator with a message when no font draws digits.
void DrawOutlineNumber(QPainter& painter, int number, const QRectF& box, const QColor& color);
