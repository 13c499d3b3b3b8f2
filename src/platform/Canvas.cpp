/*
 * Forwards drawing and measuring calls to the Draw and Measure routines, and itself keeps the
 * pen's position and colour between calls.
 */
#include "platform/Canvas.h"

Canvas::Canvas()
{
    // The handler holds this object's address, so it suits only the canvas it was made in.
    FontValue.OnChange = [this] { FontChanged(); };
}

void Canvas::FillRect(const EdgeRect& rect)
{
    DrawFill(rect);
}

void Canvas::Frame3D(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight)
{
    DrawFrame(rect, topLeft, bottomRight);
    // A frame leaves the pen in its bottom-right colour.
    PenColorValue = bottomRight;
}

void Canvas::MoveTo(int x, int y)
{
    PenPosValue = {x, y};
}

void Canvas::LineTo(int x, int y)
{
    // Drawn before the pen moves, as the old position is the line's start; successive calls thus
    // join up.
    DrawLine(PenPosValue, {x, y});
    PenPosValue = {x, y};
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    DrawText({x, y}, text);
}

int Canvas::TextWidth(const std::string& text)
{
    return MeasureText(text).Width;
}

int Canvas::TextHeight(const std::string& text)
{
    return MeasureText(text).Height;
}

void Canvas::Polygon(const std::array<Point, 4>& corners)
{
    DrawPolygon(corners);
}
