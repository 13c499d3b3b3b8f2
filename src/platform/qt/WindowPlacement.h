#pragma once
#include <QPoint>

class QWidget;

// The place that leaves the whole window, frame included, on the available
// area of the screen it lies most on (the primary screen when it lies on
// none). The window is not moved.
QPoint PlaceWhollyOnScreen(const QWidget& window);

// Moves the window there when it is not there already; true when it moved.
bool MoveWhollyOnScreen(QWidget& window);
