#include "commands/ImageButtonDrawing.h"

#include "platform/Contrast.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Records what a paint puts down, in order; every character is 6 pixels
// wide.
class RecordingCanvas : public Canvas {
public:
    struct Operation {
        std::string Kind;        // "fill", "frame" or "text"
        EdgeRect Box;            // fill and frame
        ColorNumber Color = 0;   // fill: brush; frame: both edges; text: font
        ColorNumber Second = 0;  // frame: the other edge; text: brush
        Point At;                // text
        std::string Text;
    };
    std::vector<Operation> Operations;

protected:
    void DrawFill(const EdgeRect& rect) override { Operations.push_back({"fill", rect, BrushColor(), 0, {}, {}}); }
    void DrawFrame(const EdgeRect& rect, ColorNumber topLeft, ColorNumber bottomRight) override
    {
        Operations.push_back({"frame", rect, topLeft, bottomRight, {}, {}});
    }
    void DrawLine(Point, Point) override { Operations.push_back({"line", {}, 0, 0, {}, {}}); }
    void DrawText(Point at, const std::string& text) override
    {
        Operations.push_back({"text", {}, Font().Color(), BrushColor(), at, text});
    }
    PixelSize MeasureText(const std::string& text) override { return {6 * static_cast<int>(text.size()), 13}; }
    void DrawPolygon(const std::array<Point, 4>&) override { Operations.push_back({"polygon", {}, 0, 0, {}, {}}); }
};

struct LookCase {
    int Look;
    bool FillsFace;
    ColorNumber Ink;  // frame and caption
};

void PrintTo(const LookCase& c, std::ostream* out)
{
    *out << "look " << c.Look;
}

class ImageButtonLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(ImageButtonLooks, PaintFaceFrameAndCaptionInTheLooksColours)
{
    const LookCase look = GetParam();
    RecordingCanvas canvas;
    DrawImageButton(canvas, {49, 17}, "Done", look.Look);

    const EdgeRect whole{0, 0, 49, 17};
    std::vector<RecordingCanvas::Operation>& done = canvas.Operations;
    ASSERT_EQ(done.size(), look.FillsFace ? 3u : 2u);
    std::size_t next = 0;
    if (look.FillsFace) {
        EXPECT_EQ(done[next].Kind, "fill");
        EXPECT_EQ(done[next].Box, whole);
        EXPECT_EQ(done[next].Color, clActiveCaption);
        ++next;
    }
    EXPECT_EQ(done[next].Kind, "frame");
    EXPECT_EQ(done[next].Box, whole);
    EXPECT_EQ(done[next].Color, look.Ink);
    EXPECT_EQ(done[next].Second, look.Ink);
    ++next;
    EXPECT_EQ(done[next].Kind, "text");
    EXPECT_EQ(done[next].Text, "Done");
    EXPECT_EQ(done[next].At, (Point{12, 2}));  // (49 - 24) / 2
    EXPECT_EQ(done[next].Color, look.Ink);
    EXPECT_EQ(done[next].Second, clActiveCaption);
}

INSTANTIATE_TEST_SUITE_P(EveryLook, ImageButtonLooks,
                         ::testing::Values(LookCase{Normal, true, clWindow}, LookCase{Marked, true, clRed},
                                           LookCase{Released, false, clWindow}, LookCase{0, false, clWindow},
                                           LookCase{7, false, clWindow}, LookCase{-1, false, clWindow}));

TEST(ImageButtonCaption, IsCentredAndStartsAtTheLeftEdgeWhenWiderThanThePicture)
{
    struct Case {
        PixelSize Picture;
        std::string Caption;
        int X;
    };
    const Case cases[] = {
        {{40, 17}, "Add", 11},                              // (40 - 18) / 2, cut toward zero
        {{40, 17}, "Rmv", 11},      {{49, 17}, "Sat", 15},  // (49 - 18) / 2
        {{49, 17}, "Saturdays", 0},                         // 54 wide: starts at 0, runs off the right
        {{40, 17}, "", 20},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        DrawImageButton(canvas, c.Picture, c.Caption, Normal);
        ASSERT_FALSE(canvas.Operations.empty());
        EXPECT_EQ(canvas.Operations.back().At, (Point{c.X, 2})) << c.Caption;
    }
}

// The same canvas under a desktop scheme: the face (active caption) and the
// window colour resolve to the scheme's colours.
class SchemeCanvas : public RecordingCanvas {
public:
    SchemeCanvas(ColorNumber face, ColorNumber window)
        : Face(face)
        , Window(window)
    {
    }
    ColorNumber ResolvedColor(ColorNumber color) const override
    {
        if (color == clActiveCaption)
            return Face;
        if (color == clWindow)
            return Window;
        return color;
    }

private:
    ColorNumber Face;
    ColorNumber Window;
};

ColorNumber CaptionColor(const RecordingCanvas& canvas)
{
    return canvas.Operations.back().Color;
}

// Red on the highlight blue of a light or a dark theme, white on a pale
// face: the caption keeps the contrast rule, as the least change of its
// colour; a pair that reads already keeps the look's own colour (a system
// colour still, following the scheme).
TEST(ImageButtonCaption, ReadsOnTheFaceWhateverTheScheme)
{
    struct Case {
        const char* Scheme;
        ColorNumber Face;
        ColorNumber Window;
        int Look;
        bool Kept;
    };
    const ColorNumber lightHighlight = RGBColor(48, 140, 198);  // 1.08:1 with red
    const ColorNumber darkHighlight = RGBColor(21, 83, 158);
    const ColorNumber paleFace = RGBColor(210, 220, 240);
    const Case cases[] = {
        {"Sat on a light theme's blue", lightHighlight, RGBColor(255, 255, 255), Marked, false},
        {"Sun on a dark theme's blue", darkHighlight, RGBColor(45, 45, 45), Marked, false},
        {"Add in white on a pale face", paleFace, RGBColor(255, 255, 255), Normal, false},
        {"Done in dark grey on a dark face", darkHighlight, RGBColor(45, 45, 45), Normal, false},
        {"Done in white on a dark face", RGBColor(0, 0, 128), RGBColor(255, 255, 255), Normal, true},
        {"Sat in red on a black face", RGBColor(0, 0, 0), RGBColor(255, 255, 255), Marked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scheme);
        SchemeCanvas canvas(c.Face, c.Window);
        DrawImageButton(canvas, {49, 17}, "Sat", c.Look);
        const ColorNumber designed = c.Look == Marked ? clRed : clWindow;
        const ColorNumber drawn = CaptionColor(canvas);
        EXPECT_EQ(canvas.Operations[1].Color, designed) << "the frame keeps the look's colour";
        if (c.Kept) {
            EXPECT_EQ(drawn, designed);
            continue;
        }
        EXPECT_FALSE(IsSystemColor(drawn));
        EXPECT_GE(ContrastRatio(drawn, c.Face), DrawnTextContrast);
        EXPECT_EQ(drawn, ReadableTextColor(canvas.ResolvedColor(designed), c.Face, DrawnTextContrast))
            << "the least change of the look's colour";
    }
}

}  // namespace
