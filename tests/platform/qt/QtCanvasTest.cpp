/*
 * Draws on a QtImageCanvas and reads single pixels back from its image to pin down which ones each
 * operation touches and in what colour. Pen, brush, font, pen mode and pen position stay set from
 * one call to the next, so the order of the calls in a test matters. The fixture's tests use a
 * canvas without a given pixel ratio; the last two build their own to check that the control's
 * pixels map onto a finer image.
 */
#include "platform/qt/QtCanvas.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A canvas over a white 40 x 30 image, pen black, brush white.
class QtCanvasTest : public ::testing::Test {
protected:
    QtImageCanvas Surface{40, 30, QApplication::palette()};

    void SetUp() override
    {
        // The brush comes first because FillRect paints with whatever brush is set at that moment.
        Surface.SetBrushColor(clWhite);
        Surface.FillRect({0, 0, 40, 30});
        Surface.SetPenColor(clBlack);
    }

    // Drops the alpha byte, so that a pixel compares equal to a plain 0xRRGGBB value.
    QRgb At(int x, int y) { return Surface.Image().pixel(x, y) & 0xFFFFFFu; }
};

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;
constexpr QRgb Red = 0xFF0000;  // as QRgb: 0xRRGGBB
constexpr QRgb Blue = 0x0000FF;

}  // namespace

TEST_F(QtCanvasTest, LinesLeaveTheirEndPointUndrawn)
{
    // The first line covers columns 2 to 7 of row 5. The corner (8, 5) is black only because the
    // second line starts there, and that line stops at row 11.
    Surface.MoveTo(2, 5);
    Surface.LineTo(8, 5);
    Surface.LineTo(8, 12);
    for (int x = 2; x <= 7; ++x)
        EXPECT_EQ(At(x, 5), Black) << x;
    for (int y = 5; y <= 11; ++y)
        EXPECT_EQ(At(8, y), Black) << y;
    EXPECT_EQ(At(8, 12), White);
    EXPECT_EQ(At(1, 5), White);
    EXPECT_EQ(Surface.PenPos(), (Point{8, 12}));
}

TEST_F(QtCanvasTest, FrameDrawsEachEdgeInItsColourAndLeavesThePenInTheSecond)
{
    // Right and bottom are exclusive: the frame's last column is 14 and its last row 11. The
    // corners (14, 5) and (5, 11), where the two colours meet, belong to the second.
    Surface.Frame3D({5, 5, 15, 12}, clRed, clBlue);
    struct Pixel {
        int X, Y;
        QRgb Color;
    };
    const std::vector<Pixel> pixels = {
        {5, 5, Red},    {13, 5, Red},    {5, 10, Red},                   // top and left
        {14, 5, Blue},  {14, 11, Blue},  {5, 11, Blue}, {10, 11, Blue},  // right and bottom
        {6, 6, White},  {13, 10, White},                                 // inside
        {15, 5, White}, {5, 12, White},  {4, 5, White}, {5, 4, White},   // outside
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(At(p.X, p.Y), p.Color) << p.X << ", " << p.Y;
    EXPECT_EQ(Surface.PenColor(), clBlue);
}

TEST_F(QtCanvasTest, PolygonOutlineInPenInsideInBrush)
{
    Surface.SetBrushColor(clRed);
    // Unlike a rectangle's right and bottom, the corner points are themselves drawn: the outline
    // lies on columns 10 and 20 and rows 5 and 15, and the brush fills what is between.
    Surface.Polygon({Point{10, 5}, Point{20, 5}, Point{20, 15}, Point{10, 15}});
    for (const Point corner : {Point{10, 5}, Point{20, 5}, Point{20, 15}, Point{10, 15}})
        EXPECT_EQ(At(corner.X, corner.Y), Black) << corner.X << ", " << corner.Y;
    EXPECT_EQ(At(15, 5), Black);
    EXPECT_EQ(At(20, 10), Black);
    EXPECT_EQ(At(11, 6), Red);
    EXPECT_EQ(At(19, 14), Red);
    EXPECT_EQ(At(21, 10), White);
    EXPECT_EQ(At(15, 16), White);
}

TEST_F(QtCanvasTest, XorPolygonInvertsOnceAndRestoresOnTheSecondTime)
{
    Surface.SetBrushColor(clRed);
    Surface.FillRect({0, 0, 40, 15});  // red above, white below
    // A deep copy, so the drawing that follows cannot change the picture compared against.
    const QImage before = Surface.Image().copy();
    Surface.SetPenColor(clWhite);
    Surface.SetBrushColor(clWhite);
    Surface.SetPenMode(pmXor);
    const std::array<Point, 4> box{Point{10, 10}, Point{20, 10}, Point{20, 20}, Point{10, 20}};
    Surface.Polygon(box);
    // 0xFF0000 XOR 0xFFFFFF is 0x00FFFF. Were an edge pixel inverted by both the fill and the
    // outline, it would be back at red here.
    EXPECT_EQ(At(10, 10), 0x00FFFFu);  // red XOR white, outline
    EXPECT_EQ(At(15, 12), 0x00FFFFu);  // inside, XOR-ed once only
    EXPECT_EQ(At(15, 17), Black);      // white XOR white
    EXPECT_EQ(At(20, 20), Black);
    EXPECT_EQ(At(21, 17), White);
    // XOR with the same value twice gives the first value back, so the same box must restore each
    // pixel.
    Surface.Polygon(box);
    EXPECT_EQ(Surface.Image(), before);
}

TEST_F(QtCanvasTest, XorLineTogglesItsPixels)
{
    Surface.SetPenMode(pmXor);
    Surface.SetPenColor(clWhite);
    Surface.MoveTo(0, 3);
    Surface.LineTo(10, 3);
    EXPECT_EQ(At(4, 3), Black);
    // The first LineTo left the pen at (10, 3), so it has to go back to retrace the same pixels.
    Surface.MoveTo(0, 3);
    Surface.LineTo(10, 3);
    EXPECT_EQ(At(4, 3), White);
}

TEST_F(QtCanvasTest, TextIsOpaqueOnTheBrushAndInTheFontsColour)
{
    Surface.Font().SetColor(clBlue);
    Surface.SetBrushColor(clRed);
    // The measured size sets the box the pixels are checked against: nothing outside it may
    // change, which ties TextWidth and TextHeight to what TextOut paints.
    const int width = Surface.TextWidth("20");
    const int height = Surface.TextHeight("20");
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    EXPECT_LT(width, 40);
    Surface.TextOut(2, 2, "20");
    const QImage& picture = Surface.Image();
    int red = 0;
    int bluish = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const QRgb pixel = picture.pixel(x, y) & 0xFFFFFFu;
            const bool inside = x >= 2 && x < 2 + width && y >= 2 && y < 2 + height;
            if (!inside) {
                EXPECT_EQ(pixel, White) << x << ", " << y;
            }
            red += inside && pixel == Red;
            // Smoothed glyph edges mix the font's blue with the red behind them, so more blue than
            // red is asked for, not pure blue.
            bluish += inside && qBlue(pixel) > qRed(pixel);
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(bluish, 0);
}

TEST_F(QtCanvasTest, ABiggerFontMeasuresBigger)
{
    const int small = Surface.TextHeight("0");
    Surface.Font().SetSize(20);
    EXPECT_GT(Surface.TextHeight("0"), small);
}

TEST_F(QtCanvasTest, SystemColoursComeFromThePalette)
{
    // Colours this odd are hardly found in a real palette, so meeting them shows that Dark and
    // Shadow were looked up in the one set here.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Dark, QColor(1, 2, 3));
    palette.setColor(QPalette::Shadow, QColor(4, 5, 6));
    Surface.SetPalette(palette);
    Surface.SetBrushColor(clBtnShadow);
    Surface.FillRect({0, 0, 5, 5});
    EXPECT_EQ(At(1, 1), qRgb(1, 2, 3) & 0xFFFFFFu);
    // The single border's frame colour: a dark edge, not the window's face.
    Surface.Frame3D({10, 10, 20, 20}, clWindowFrame, clWindowFrame);
    EXPECT_EQ(At(10, 10), qRgb(4, 5, 6) & 0xFFFFFFu);
}

// At a pixel ratio of 2 each of the control's pixels is 2 x 2 of the
// image's: lines and frames have no gaps, XOR still undoes itself, and
// text is drawn at the finer grid, not stretched from the coarse one.
TEST(QtCanvasAtAPixelRatio, DrawsEachPixelOfTheControlAsASquareOfTheScreens)
{
    QtImageCanvas surface(40, 30, QApplication::palette(), 2);
    EXPECT_EQ(surface.Image().size(), QSize(80, 60));
    EXPECT_EQ(surface.Image().devicePixelRatio(), 2.0);
    surface.SetBrushColor(clWhite);
    surface.FillRect({0, 0, 40, 30});
    surface.SetPenColor(clBlack);
    surface.MoveTo(2, 5);
    surface.LineTo(8, 5);
    const QImage& image = surface.Image();
    const auto at = [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
    // Columns 2 to 7 of row 5 become image columns 4 to 15 of rows 10 and 11; row 12 already
    // belongs to the control's row 6.
    for (int x = 4; x < 16; ++x) {
        EXPECT_EQ(at(x, 10), 0x000000u) << x;
        EXPECT_EQ(at(x, 11), 0x000000u) << x;
    }
    EXPECT_EQ(at(16, 10), 0xFFFFFFu);  // the end point stays undrawn
    EXPECT_EQ(at(4, 12), 0xFFFFFFu);

    surface.SetBrushColor(clRed);
    surface.SetPenMode(pmXor);
    const QImage before = surface.Image().copy();
    // The pen is still black, and XOR with black changes nothing, so it is the red inside that
    // makes the picture differ. The inequality guards against a polygon that draws nothing, which
    // would pass the restoring check too.
    surface.Polygon({Point{10, 10}, Point{20, 10}, Point{20, 18}, Point{10, 18}});
    EXPECT_NE(surface.Image(), before);
    surface.Polygon({Point{10, 10}, Point{20, 10}, Point{20, 18}, Point{10, 18}});
    EXPECT_EQ(surface.Image(), before);

    // Setting the ratio already in force reports no change. A new one resizes the image: 40 x 30
    // at 1.5 is 60 x 45.
    EXPECT_FALSE(surface.SetPixelRatio(2));
    EXPECT_TRUE(surface.SetPixelRatio(1.5));
    EXPECT_EQ(surface.Image().size(), QSize(60, 45));
}

TEST(QtCanvasAtAPixelRatio, TextIsDrawnAtTheFinerGrid)
{
    // The same text at ratio 1, stretched to twice the size, against the
    // text drawn at ratio 2: drawn finer, it has edges between the 2 x 2
    // squares that a stretched picture cannot have.
    const auto drawn = [](qreal ratio) {
        QtImageCanvas surface(60, 20, QApplication::palette(), ratio);
        surface.SetBrushColor(clWhite);
        surface.FillRect({0, 0, 60, 20});
        surface.Font().SetName("Tahoma");
        surface.Font().SetSize(8);
        surface.TextOut(2, 2, "2026 Weeks");
        return surface.Image().copy();
    };
    const QImage fine = drawn(2);
    int splitSquares = 0;
    // Steps by 2 from zero, so each square is the image of one pixel of the control. A stretched
    // picture would have four equal pixels in each and count none.
    for (int y = 0; y + 1 < fine.height(); y += 2)
        for (int x = 0; x + 1 < fine.width(); x += 2) {
            const QRgb corner = fine.pixel(x, y);
            if (fine.pixel(x + 1, y) != corner || fine.pixel(x, y + 1) != corner || fine.pixel(x + 1, y + 1) != corner)
                ++splitSquares;
        }
    EXPECT_GT(splitSquares, 10);
    EXPECT_EQ(drawn(1).size() * 2, fine.size());
}
