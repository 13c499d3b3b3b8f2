#include "commands/ImageButtonDrawing.h"

#include <algorithm>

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
    canvas.Font().SetColor(ink);
    canvas.TextOut(x, 2, caption);
}
