#pragma once
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <array>
#include <string>

// How the pen puts its pixels down: as they are, or XOR-ed into what is
// already there (drawing the same thing twice in pmXor restores the picture).
enum PenDrawMode { pmCopy, pmXor };

// A surface a control draws on. It keeps its pen, brush, font and pen
// position between calls, so whatever one paint leaves behind is what the
// next drawing starts from. Implementations only put pixels down; the state
// and its side effects live here.
class Canvas {
public:
    Canvas();
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    ColorNumber PenColor() const { return PenColorValue; }
    void SetPenColor(ColorNumber color) { PenColorValue = color; }
    PenDrawMode PenMode() const { return PenModeValue; }
    void SetPenMode(PenDrawMode mode) { PenModeValue = mode; }
    // The background colour of fills, opaque text and polygon insides.
    ColorNumber BrushColor() const { return BrushColorValue; }
    void SetBrushColor(ColorNumber color) { BrushColorValue = color; }
    // Text is written in this font, in its colour; change it in place.
    ::Font& Font() { return FontValue; }
    const ::Font& Font() const { return FontValue; }
    Point PenPos() const { return PenPosValue; }

    // Fills with the brush colour; the pen mode does not apply.
    void FillRect(const EdgeRect& rect);
    // A one-pixel frame just inside the rectangle: top and left edges in the
    // first colour, bottom and right edges in the second. The pen is left in
    // the second colour.
    void Frame3D(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight);
    void MoveTo(int x, int y);
    // A line in the pen colour from the pen position to (x, y), the end
    // point itself not drawn; the pen position moves there.
    void LineTo(int x, int y);
    // Text with its top-left corner at (x, y) in the font's colour, its box
    // first filled with the brush colour; the pen mode does not apply.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text);
    int TextHeight(const std::string& text);
    // A system colour as the colour it stands for on this surface (the
    // desktop's scheme); other colours as they are. A canvas that knows no
    // scheme gives every colour back unchanged.
    virtual ColorNumber ResolvedColor(ColorNumber color) const { return color; }
    // A closed four-corner polygon: outline, corners included, in the pen
    // colour, inside in the brush colour. In pmXor every pixel of it is
    // XOR-ed once.
    void Polygon(const std::array<Point, 4>& corners);

protected:
    virtual void DrawFill(const EdgeRect& rect) = 0;
    virtual void DrawFrame(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight) = 0;
    virtual void DrawLine(Point from, Point to) = 0;
    virtual void DrawText(Point at, const std::string& text) = 0;
    virtual PixelSize MeasureText(const std::string& text) = 0;
    virtual void DrawPolygon(const std::array<Point, 4>& corners) = 0;
    // Called after any attribute of Font() changed.
    virtual void FontChanged() {}

private:
    ColorNumber PenColorValue = clBlack;
    PenDrawMode PenModeValue = pmCopy;
    ColorNumber BrushColorValue = clWhite;
    ::Font FontValue;
    Point PenPosValue;
};
