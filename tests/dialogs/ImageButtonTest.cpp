/*
 * Checks the picture an image button paints for itself and the mouse signals it sends.
 * DrawImageButton takes a look and paints it into the picture, which the tests compare pixel by
 * pixel with colours from the parent's palette. Drawing builds on what is already there: some
 * looks fill the face and others leave it, so the order of calls matters. Redrawing on a press or
 * release is done here by handlers that the test connects to the signals.
 */
#include "dialogs/ImageButton.h"
#include "commands/ImageButtonDrawing.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ImageButtonTest : public ::testing::Test {
protected:
    QColor Face() const { return Parent.palette().color(QPalette::Highlight); }
    QColor Window() const { return Parent.palette().color(QPalette::Base); }

    // Whether any pixel of the columns first..last, between the frame's
    // top and bottom rows, differs from the face.
    bool InkInColumns(ImageButton& button, int first, int last)
    {
        const QImage& picture = button.Picture();
        for (int x = first; x <= last; ++x) {
            // On a button 17 pixels high this covers rows 2 to 15.
            for (int y = 2; y < picture.height() - 1; ++y) {
                if (picture.pixelColor(x, y) != Face())
                    return true;
            }
        }
        return false;
    }

    QWidget Parent;
};

TEST_F(ImageButtonTest, NormalAndMarkedFillTheFaceInsideAFrameOfTheirColour)
{
    ImageButton button("Add", QRect(0, 0, 40, 17), &Parent);
    button.DrawImageButton(Normal);
    // A copy, so that the next drawing cannot change it.
    const QImage normal = button.Picture();
    EXPECT_EQ(normal.pixelColor(0, 0), Window());
    // The last pixel of a 40 by 17 picture; (38, 15) is the innermost corner next to it, already
    // part of the face.
    EXPECT_EQ(normal.pixelColor(39, 16), Window());
    EXPECT_EQ(normal.pixelColor(1, 1), Face());
    EXPECT_EQ(normal.pixelColor(38, 15), Face());

    button.DrawImageButton(Marked);
    const QImage& marked = button.Picture();
    EXPECT_EQ(marked.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(marked.pixelColor(39, 8), QColor(255, 0, 0));
    EXPECT_EQ(marked.pixelColor(1, 1), Face());
}

TEST_F(ImageButtonTest, PressThenReleaseLeavesAddAsItWas)
{
    ImageButton button("Add", QRect(0, 0, 40, 17), &Parent);
    button.DrawImageButton(Normal);
    const QImage before = button.Picture();
    QObject::connect(&button, &ImageButton::Pressed, [&] { button.DrawImageButton(Marked); });
    // The signal and the look share a name; the argument is the look. It alone must undo the
    // marking, as Normal is not drawn again.
    QObject::connect(&button, &ImageButton::Released, [&] { button.DrawImageButton(Released); });

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_NE(button.Picture(), before);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(button.Picture(), before);
}

TEST_F(ImageButtonTest, LooksOutsideTheTableLeaveTheFaceAsReleasedDoes)
{
    // Two numbers without a look of their own, and Released, must all act alike: the frame goes
    // back to the window colour and the face stays.
    for (int look : {0, 7, static_cast<int>(Released)}) {
        ImageButton afterNormal("Done", QRect(0, 0, 49, 17), &Parent);
        afterNormal.DrawImageButton(Normal);
        const QImage normal = afterNormal.Picture();
        afterNormal.DrawImageButton(Marked);
        afterNormal.DrawImageButton(look);
        EXPECT_EQ(afterNormal.Picture(), normal) << look;

        // On a fresh picture nothing fills the face.
        ImageButton fresh("Done", QRect(0, 0, 49, 17), &Parent);
        const QColor blank = fresh.Picture().pixelColor(1, 1);
        fresh.DrawImageButton(look);
        EXPECT_EQ(fresh.Picture().pixelColor(0, 0), Window()) << look;
        EXPECT_EQ(fresh.Picture().pixelColor(1, 1), blank) << look;
        // If an unpainted face already had the face colour, the check above could not tell filling
        // from leaving alone.
        EXPECT_NE(blank, Face());
    }
}

TEST_F(ImageButtonTest, ACaptionWiderThanThePictureStartsAtItsLeftEdge)
{
    ImageButton wide("MMMMMMMMMM", QRect(0, 0, 40, 17), &Parent);
    wide.DrawImageButton(Marked);
    EXPECT_TRUE(InkInColumns(wide, 0, 2));
    // Ends at column 38, because the red frame in column 39 would count as ink.
    EXPECT_TRUE(InkInColumns(wide, 36, 38)) << "it runs up to the right edge";

    ImageButton narrow("Add", QRect(0, 0, 40, 17), &Parent);
    narrow.DrawImageButton(Marked);
    EXPECT_FALSE(InkInColumns(narrow, 1, 4)) << "a short caption is centred";
    // The middle of the 40 columns, where a centred caption has to be.
    EXPECT_TRUE(InkInColumns(narrow, 12, 28));
}

TEST_F(ImageButtonTest, ReportsPressesAndReleasesOfAnyButtonAndLeftClicksInside)
{
    ImageButton button("Rmv", QRect(0, 0, 40, 17), &Parent);
    std::vector<std::string> events;
    QObject::connect(&button, &ImageButton::Pressed,
                     [&](Qt::MouseButton b) { events.push_back("press " + std::to_string(b)); });
    QObject::connect(&button, &ImageButton::Released,
                     [&](Qt::MouseButton b) { events.push_back("release " + std::to_string(b)); });
    QObject::connect(&button, &ImageButton::Clicked, [&] { events.push_back("click"); });
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 60 lies outside the 40 pixel width, so this release is reported without a click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(60, 5));
    // Qt numbers the left button 1 and the right one 2. The right button gives no click, and a
    // left click is reported before its release.
    const std::vector<std::string> expected = {"press 2",   "release 2", "press 1",  "click",
                                               "release 1", "press 1",   "release 1"};
    EXPECT_EQ(events, expected);
}

}  // namespace
