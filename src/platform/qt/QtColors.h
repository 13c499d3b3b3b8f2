#pragma once
#include "platform/Color.h"
#include "platform/Font.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// A colour number as a QColor; system colours follow the palette.
QColor ToQColor(TColor color, const QPalette& palette);
// The program's font as a QFont (face, point size, styles).
QFont ToQFont(const Font& font);
