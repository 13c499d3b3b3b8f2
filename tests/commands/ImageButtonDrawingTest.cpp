#include "commands/ImageButtonDrawing.h"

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

}  // namespace
