#pragma once
#include "platform/Font.h"

#include <string>

// "Name,colour,BIUS,size": the face, the colour number in decimal, one "1"
// or "0" for each of bold, italic, underline and strike-out, the points.
std::string FontToText(const Font& font);

// Applies a font text to an existing font. Style flags are only added; a
// size that is not a plain number leaves the size as it was.
void FontFromText(Font& font, const std::string& text);
