#pragma once
#include "platform/Color.h"
#include "platform/Font.h"

#include <QColor>
#include <QFont>
#include <QPalette>

// A colour number as a QColor; system colours follow the palette.
QColor ToQColor(ColorNumber color, const QPalette& palette);
// The colour to draw text of that colour on that ground in, so that it
// reads whatever the palette: at DrawnTextContrast (platform/Contrast.h).
QColor ReadableTextQColor(const QColor& text, const QColor& ground);
// The program's font as a QFont (face, point size, styles).
QFont ToQFont(const Font& font);
