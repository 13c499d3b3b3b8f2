#pragma once
#include "platform/Canvas.h"

#include <string>
#include <vector>

// A canvas that draws nothing and writes down every call with the state it
// was made in. Text measures as if every character were a "0" of a font
// whose "0" is 6 x 13 pixels.
class FakeCanvas : public Canvas {
public:
    static constexpr int CharWidth = 6;
    static constexpr int CharHeight = 13;

    enum Kind { Fill, Frame, Line, Text, Shape };

    struct Call {
        Kind What;
        EdgeRect Rect;                   // Fill, Frame
        ColorNumber TopLeft = 0;         // Frame
        ColorNumber BottomRight = 0;     // Frame
        Point From, To;                  // Line; Text: From is the top-left corner
        std::string Written;             // Text
        ColorNumber FontColor = 0;       // Text
        FontStyles Style;                // Text
        std::array<Point, 4> Corners{};  // Shape
        ColorNumber Pen = 0;
        ColorNumber Brush = 0;
        PenDrawMode Mode = pmCopy;
    };

    std::vector<Call> Calls;

    std::vector<Call> Of(Kind kind) const
    {
        std::vector<Call> found;
        for (const Call& call : Calls)
            if (call.What == kind)
                found.push_back(call);
        return found;
    }

    // The text calls that wrote exactly this text.
    std::vector<Call> TextsWriting(const std::string& text) const
    {
        std::vector<Call> found;
        for (const Call& call : Calls)
            if (call.What == Text && call.Written == text)
                found.push_back(call);
        return found;
    }

protected:
    void DrawFill(const EdgeRect& rect) override { Record(Fill).Rect = rect; }
    void DrawFrame(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight) override
    {
        Call& call = Record(Frame);
        call.Rect = rect;
        call.TopLeft = topLeft;
        call.BottomRight = bottomRight;
    }
    void DrawLine(Point from, Point to) override
    {
        Call& call = Record(Line);
        call.From = from;
        call.To = to;
    }
    void DrawText(Point at, const std::string& text) override
    {
        Call& call = Record(Text);
        call.From = at;
        call.Written = text;
        call.FontColor = Font().Color();
        call.Style = Font().Style();
    }
    PixelSize MeasureText(const std::string& text) override
    {
        int characters = 0;
        for (const char byte : text)
            if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
                ++characters;
        return {characters * CharWidth, CharHeight};
    }
    void DrawPolygon(const std::array<Point, 4>& corners) override { Record(Shape).Corners = corners; }

private:
    Call& Record(Kind kind)
    {
        Call call;
        call.What = kind;
        call.Pen = PenColor();
        call.Brush = BrushColor();
        call.Mode = PenMode();
        Calls.push_back(call);
        return Calls.back();
    }
};
