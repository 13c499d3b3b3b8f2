#include "commands/ImageButtonDrawing.h"

#include "platform/Contrast.h"

#include <algorithm>

namespace {

// The caption's colour: the look's own where it reads on the face, else the
// least change of it that does. Both follow the desktop's scheme (the face
// is its active-caption colour), so "Sat" in red may meet a blue face.
ColorNumber CaptionInk(const Canvas& canvas, ColorNumber ink)
{
    const ColorNumber face = canvas.ResolvedColor(clActiveCaption);
    const ColorNumber resolvedInk = canvas.ResolvedColor(ink);
    if (IsSystemColor(face) || IsSystemColor(resolvedInk))
        return ink;  // a surface without a scheme: nothing to measure
    if (ContrastRatio(resolvedInk, face) >= DrawnTextContrast)
        return ink;
    return ReadableTextColor(resolvedInk, face, DrawnTextContrast);
}

}  // namespace

void DrawImageButton(Canvas& canvas, PixelSize picture, const std::string& caption, int look)
{
    const int x = std::max(0, (picture.Width - canvas.TextWidth(caption)) / 2);
    const EdgeRect whole{0, 0, picture.Width, picture.Height};
    const ColorNumber ink = look == Marked ? clRed : clWindow;
    canvas.SetBrushColor(clActiveCaption);
    // Released keeps the face the press painted, so a press and release
    // leave the button looking as it did before.
    if (look == Normal || look == Marked)
        canvas.FillRect(whole);
    canvas.Frame3D(whole, ink, ink);
    canvas.Font().SetColor(CaptionInk(canvas, ink));
    canvas.TextOut(x, 2, caption);
}
