#pragma once
#include "platform/Color.h"

// Readable text on a coloured ground. Fixed design colours meet system
// colours that follow the desktop's scheme, so a pair that reads well in a
// light scheme (maroon on the 3-D light colour) may vanish in a dark one.
// Colours here are plain $00BBGGRR values, system colours already resolved.

// The least contrast ratio that text keeps against its ground.
inline constexpr double ReadableContrast = 4.5;
// The ratio that text is drawn with: a little more, since the smoothed
// strokes of small glyphs never quite reach the full text colour on screen.
inline constexpr double DrawnTextContrast = 5.0;

// The contrast ratio of two colours, 1 (the same lightness) to 21 (black
// on white), from their relative luminance in the sRGB space.
double ContrastRatio(ColorNumber first, ColorNumber second);

// The text colour to draw: the text colour itself when it reaches the
// least ratio against the ground, else the text colour moved the least way
// toward black or white (whichever ground contrasts more with) that does,
// so its hue stays. Text in exactly the ground's colour is meant to be
// unseen and stays so.
ColorNumber ReadableTextColor(ColorNumber text, ColorNumber ground, double least = ReadableContrast);
