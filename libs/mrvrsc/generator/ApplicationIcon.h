#pragma once
#include <QImage>

// Miravel's own icon, for launchers and window frames: a calendar page with
// a red band, a grid of days with today in red, and a tinted column of week
// numbers on its left. Square, size x size pixels, transparent around.
QImage DrawApplicationIcon(int size);
