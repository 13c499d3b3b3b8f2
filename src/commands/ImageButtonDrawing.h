#pragma once
#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <string>

// The looks of a painted button. Any number other than Normal and Marked
// paints as Released.
enum ImageButtonLook : int {
    Normal = 1,    // face filled, frame and caption in the window colour
    Marked = 2,    // face filled, frame and caption red
    Released = 3,  // face left as it was, frame and caption in the window colour
};

// The colours of a painted button's face.
inline constexpr ColorNumber clActiveCaption = SystemColor(COLOR_ACTIVECAPTION);

// Paints a caption into a picture of the given size in one of the looks,
// with the canvas's own font. A caption wider than the picture starts at
// its left edge and runs off the right one. The caption keeps the contrast
// rule (platform/Contrast.h) against the face as the canvas's scheme
// resolves both; the frame keeps the look's colour.
void DrawImageButton(Canvas& canvas, PixelSize picture, const std::string& caption, int look);
