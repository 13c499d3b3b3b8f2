/*
 * The tests draw the tray menu into an image and check single pixels and the extent of its text,
 * then drive the menu with mouse and keys. The fixture fixes the day, the palette and the six
 * entries, and sizes the widget to its hint. Draw takes a snapshot that At, InkBounds and
 * CountNear read, so a test sets the selection first and draws afterwards. Item and At both leave
 * out the frame, so their coordinates agree.
 */
#include "dialogs/TrayMenu.h"
#include "commands/TrayMenuGeometry.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"

#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor Menu(0xF0, 0xF0, 0xF0);
const QColor MenuText(0, 0, 0);
const QColor Highlight(0, 0, 0xC0);
const QColor HighlightText(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);
// One step of blue away from HighlightText, so that an exact comparison can tell the two apart.
const QColor Light(0xFF, 0xFF, 0xFE);

// The tray menu's items with a palette of distinct colours, drawn into an
// image; pixels are read in the coordinates of the item area.
class TrayMenuPicture : public ::testing::Test {
protected:
    TrayMenuPicture()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 7, 14); });  // a Sunday
        QPalette colours;
        colours.setColor(QPalette::Button, Menu);
        colours.setColor(QPalette::WindowText, MenuText);
        colours.setColor(QPalette::Highlight, Highlight);
        colours.setColor(QPalette::HighlightedText, HighlightText);
        colours.setColor(QPalette::Dark, Shadow);
        colours.setColor(QPalette::Light, Light);
        Widget.setPalette(colours);
        // The tests address entries by position, separators included: 0 Send to Tray, 1 Annual
        // Calendar, 2 separator, 3 About, 4 separator, 5 Exit. A new entry in between shifts those
        // numbers.
        Widget.AddItem(QStringLiteral("Send to Tray"));
        QAction* annual = Widget.AddItem(QStringLiteral("Annual Calendar"));
        Widget.AddSeparator();
        Widget.AddItem(QStringLiteral("About"));
        Widget.AddSeparator();
        Widget.AddItem(QStringLiteral("Exit"));
        Widget.SetMeasureItem(annual);
        Widget.resize(Widget.sizeHint());
        AnnualTextWidth = QFontMetrics(Widget.font()).horizontalAdvance(QStringLiteral("Annual Calendar"));
    }
    ~TrayMenuPicture() override { SetClock({}); }

    void Draw() { Picture = Widget.grab().toImage(); }
    QColor At(int x, int y) const
    {
        return Picture.pixelColor(x + OwnerDrawnTrayMenu::Frame, y + OwnerDrawnTrayMenu::Frame);
    }
    // The item's rectangle in the item area.
    QRect Item(int index) const
    {
        return Widget.ItemRect(index).translated(-OwnerDrawnTrayMenu::Frame, -OwnerDrawnTrayMenu::Frame);
    }
    // Columns and rows of pixels far from a background in a rectangle.
    QRect InkBounds(const QRect& area, const QColor& background) const
    {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = At(x, y);
                const int distance = std::abs(pixel.red() - background.red()) +
                                     std::abs(pixel.green() - background.green()) +
                                     std::abs(pixel.blue() - background.blue());
                // The distance is summed over the three channels, so faint smoothing at the edges
                // of letters is left out: black on Menu is 720 away, Light on Menu only 44. With
                // no pixel far enough, the rectangle stays empty.
                if (distance > 120)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    int CountNear(const QRect& area, const QColor& colour) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = At(x, y);
                // The comparison binds after the sums, so each pixel adds 1 when its distance is
                // below 60 and 0 otherwise.
                count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                             std::abs(pixel.blue() - colour.blue()) <
                         60;
            }
        }
        return count;
    }

    OwnerDrawnTrayMenu Widget;
    QImage Picture;
    int AnnualTextWidth = 0;
};

TEST_F(TrayMenuPicture, SizeFollowsTheAnnualCaption)
{
    EXPECT_EQ(Item(0).width(), TrayMenuItemWidth(AnnualTextWidth));
    EXPECT_EQ(Widget.sizeHint().width(), TrayMenuItemWidth(AnnualTextWidth) + 2 * OwnerDrawnTrayMenu::Frame);
    // QRect::bottom is the last row inside the rectangle, hence the 1 added to get a height.
    EXPECT_EQ(Widget.sizeHint().height(), Item(5).bottom() + 1 + 2 * OwnerDrawnTrayMenu::Frame);
}

TEST_F(TrayMenuPicture, BandDownTheLeftEdgeWithTheDayNameRunningUpwards)
{
    Draw();
    const int bottom = Item(5).bottom();
    for (int y = 0; y <= bottom; ++y) {
        ASSERT_EQ(At(19, y), Highlight) << "the band's right column at y = " << y;
        ASSERT_EQ(At(20, y), Menu) << "the gap between band and fill at y = " << y;
    }
    // "Sunday" in the caption-text colour, from x = 0,
    // its first letter at the bottom, ending at y = 88.
    const QRect name = InkBounds(QRect(0, 0, 20, bottom + 1), Highlight);
    // An empty rectangle would pass some of the limits below without any name drawn.
    ASSERT_FALSE(name.isEmpty());
    EXPECT_LE(name.bottom(), 88);
    EXPECT_GE(name.bottom(), 88 - 4);
    EXPECT_GT(name.height(), 2 * name.width()) << "the name runs along the band, not across";
    EXPECT_LE(name.left(), 4);
}

TEST_F(TrayMenuPicture, ItemsFillFromX21AndCaptionsStartAtX25)
{
    Widget.SetSelectedIndex(0);
    Draw();
    const QRect selected = Item(0);
    const QRect plain = Item(1);
    for (int y = selected.top(); y <= selected.bottom(); ++y)
        EXPECT_EQ(At(21, y), Highlight) << y;
    EXPECT_EQ(At(selected.right(), selected.center().y()), Highlight);
    EXPECT_EQ(At(21, plain.center().y()), Menu);

    // Captions begin at x = 25 and sit in the middle of their item.
    const QRect selectedText =
        InkBounds(QRect(21, selected.top(), selected.width() - 21, selected.height()), Highlight);
    // Each caption is measured against its own item's background. The area starts at 21 because
    // the band to the left is 528 away from Menu and would count as ink.
    const QRect plainText = InkBounds(QRect(21, plain.top(), plain.width() - 21, plain.height()), Menu);
    for (const QRect& text : {selectedText, plainText}) {
        ASSERT_FALSE(text.isEmpty());
        EXPECT_GE(text.left(), 25);
        EXPECT_LE(text.left(), 25 + 2);
    }
    EXPECT_NEAR(plainText.center().y(), plain.center().y(), 2);
    EXPECT_LE(plainText.right(), plain.right()) << "the caption fits its item";
    // The selected caption is drawn in the highlight's text colour, the
    // others in the menu's.
    EXPECT_GT(CountNear(selectedText, HighlightText), 0);
    // The highlight behind the caption is 192 away from black, well over the limit of 60, so only
    // letters in the wrong colour could be counted.
    EXPECT_EQ(CountNear(selectedText, MenuText), 0);
    EXPECT_GT(CountNear(plainText, MenuText), 0);
}

TEST_F(TrayMenuPicture, SeparatorsAreADarkLineOverALightOne)
{
    Draw();
    for (const int index : {2, 4}) {
        const QRect box = Item(index);
        // Centres a line two pixels thick: an item with rows 40 to 49 gives (40 + 49 + 1 - 2) / 2
        // = 44, so rows 44 and 45 are drawn, with four free rows on either side.
        const int y = (box.top() + box.bottom() + 1 - 2) / 2;
        // With a caption 90 pixels wide this is 112, and the line covers x from 25 to 111.
        const int right = AnnualTextWidth + 22;  // just past the last pixel
        for (int x = 25; x < right; ++x) {
            ASSERT_EQ(At(x, y), Shadow) << "x = " << x;
            ASSERT_EQ(At(x, y + 1), Light) << "x = " << x;
        }
        EXPECT_EQ(At(25 - 1, y), Menu);
        EXPECT_EQ(At(right, y), Menu);
        EXPECT_EQ(At(right - 10, y - 1), Menu);
        EXPECT_EQ(At(right - 10, y + 2), Menu);
    }
}

TEST_F(TrayMenuPicture, MouseAndKeysChooseAndTriggerCommandsOnly)
{
    Widget.Popup(QPoint(100, 100));
    ASSERT_TRUE(Widget.isVisible());
    QSignalSpy exit(Widget.ItemAction(5), &QAction::triggered);
    // Mouse positions are in widget coordinates, so ItemRect is used as it is, with the frame that
    // Item takes off.
    QTest::mouseMove(&Widget, Widget.ItemRect(2).center());
    EXPECT_EQ(Widget.SelectedIndex(), -1) << "a separator is never selected";
    QTest::mouseRelease(&Widget, Qt::LeftButton, {}, Widget.ItemRect(2).center());
    EXPECT_TRUE(Widget.isVisible()) << "a click on a separator keeps the menu open";

    // Nothing is selected yet, so Up starts from the end, at Exit. The next Up passes separator 4
    // to reach About, Down passes it again back to Exit, and Return triggers Exit and closes the
    // menu.
    QTest::keyClick(&Widget, Qt::Key_Up);
    EXPECT_EQ(Widget.SelectedIndex(), 5);
    QTest::keyClick(&Widget, Qt::Key_Up);
    EXPECT_EQ(Widget.SelectedIndex(), 3) << "the separator is stepped over";
    QTest::keyClick(&Widget, Qt::Key_Down);
    QTest::keyClick(&Widget, Qt::Key_Return);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(Widget.isVisible());
}

TEST_F(TrayMenuPicture, AsksForItsCaptionsBeforeItOpens)
{
    QSignalSpy asked(&Widget, &OwnerDrawnTrayMenu::AboutToShow);
    // The slot runs inside the emit, so the longer caption is in place before Popup goes on. Entry
    // 1 is the one the width is measured by, so a menu sized before the signal would come out too
    // narrow.
    QObject::connect(&Widget, &OwnerDrawnTrayMenu::AboutToShow,
                     [this] { Widget.ItemAction(1)->setText(QStringLiteral("Hide Annual Calendar")); });
    Widget.Popup(QPoint(100, 100));
    EXPECT_EQ(asked.count(), 1);
    const int wider = QFontMetrics(Widget.font()).horizontalAdvance(QStringLiteral("Hide Annual Calendar"));
    EXPECT_EQ(Widget.width(), TrayMenuItemWidth(wider) + 2 * OwnerDrawnTrayMenu::Frame);
    Widget.hide();
}

}  // namespace
