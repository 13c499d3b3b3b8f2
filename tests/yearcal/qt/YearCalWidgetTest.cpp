/*
 * Drives the year calendar through its Qt widget with synthetic mouse events and checks sizes,
 * painted pixels and the order of the events that come back. The fixture fixes locale, date and
 * year, so that day positions computed from the control's metrics are known. Mouse tests call
 * Listen first, send presses and releases at those positions, then compare the whole log of
 * strings. Picture tests keep a copy of the image from before an action and compare it with the
 * image after. The screenshot test stands outside the fixture and runs on the current date.
 */
#include "yearcal/qt/YearCalWidget.h"
#include "date/Clock.h"
#include "date/Locale.h"
#include "yearcal/AnnualWindowSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QtMath>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Iso(DateTime date)
{
    const YearMonthDay ymd = BreakDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", ymd.Year, ymd.Month, ymd.Day);
    return text;
}

// The pixels where two pictures differ, as a bounding box (empty when none).
QRect Difference(const QImage& a, const QImage& b)
{
    // A default QRect is null, and uniting it with another rectangle gives that rectangle, so the
    // first differing pixel starts the box. The loops run over a's size, so b must be at least as
    // large.
    QRect found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

}  // namespace

// A widget showing 2002 with the annual window's settings; today is
// 20 August 2002.
class YearCalWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 8, 20); });
        ApplyAnnualWindowSettings(View.Control());
        View.Control().SetYear(2002);
    }
    // Takes the fixed date away again, so that it doesn't reach tests outside the fixture that
    // call Today().
    void TearDown() override { SetClock({}); }

    // Where the number of a date of August 2002 sits, from the control's metrics.
    QPoint AugustCell(int day) const
    {
        const YearCalendar& calendar = View.Control();
        const int w = calendar.DigitWidth();
        // Index of the day in a grid of seven columns. For the 20th it is 19 + 4 = 23, which gives
        // column 23 % 7 = 2 and row 23 / 7 = 3, below the two text rows skipped above the days.
        // The point returned is the middle of a number two digits wide.
        const int k = day - 1 + 4;  // 1 August is a Thursday
        const Point origin = calendar.MonthOrigin(8);
        return {origin.X + (k % 7) * (2 * w + calendar.HorzDayGap()) + w,
                origin.Y + (k / 7 + 2) * calendar.DigitHeight() + calendar.DigitHeight() / 2};
    }

    void Listen()
    {
        YearCalendar& calendar = View.Control();
        // Logs right button, Shift and double in this fixed order before the date; a plain left
        // press is just "down" and the date.
        calendar.OnMouseDown = [this](YearCalendar&, MouseButton button, ShiftState shift, int, int, DateTime date) {
            Heard.push_back(std::string("down") + (button == MouseButton::Right ? " right" : "") +
                            (shift.Has(ShiftFlag::Shift) ? " shift" : "") +
                            (shift.Has(ShiftFlag::Double) ? " double" : "") + " " + Iso(date));
        };
        calendar.OnMouseUp = [this](YearCalendar&, MouseButton, ShiftState, int, int, DateTime date) {
            Heard.push_back("up " + Iso(date));
        };
        calendar.OnClick = [this](YearCalendar&, DateTime date) { Heard.push_back("click " + Iso(date)); };
        calendar.OnDblClick = [this](YearCalendar&, DateTime date) { Heard.push_back("dblclick " + Iso(date)); };
    }

    YearCalWidget View;
    // What the handlers reported, oldest first. Comparing the whole list makes an extra, missing
    // or misplaced event fail a test.
    std::vector<std::string> Heard;
};

TEST_F(YearCalWidgetTest, SizeFollowsTheControl)
{
    const YearCalendar& calendar = View.Control();
    EXPECT_EQ(View.size(), QSize(calendar.Width(), calendar.Height()));
    EXPECT_EQ(View.Picture().size(), View.size());
    const QSize threeColumns = View.size();
    View.Control().SetNumColumns(6);
    EXPECT_EQ(View.size(), QSize(calendar.Width(), calendar.Height()));
    EXPECT_GT(View.width(), threeColumns.width());
    EXPECT_LT(View.height(), threeColumns.height());
    // Equal limits mean a fixed size, so a layout can't stretch the widget away from the control's
    // size.
    EXPECT_EQ(View.minimumSize(), View.maximumSize());
}

TEST_F(YearCalWidgetTest, ToggleHighlightTwiceRestoresThePicture)
{
    YearCalendar& calendar = View.Control();
    const QPoint cell = AugustCell(20);
    // Called for its side effect: it selects the date under the point, which is the one
    // ToggleHighlight then marks.
    calendar.DateAtPoint(cell.x(), cell.y());
    ASSERT_EQ(Iso(calendar.SelectedDate()), "2002-08-20");
    const QImage clean = View.Picture().copy();

    calendar.ToggleHighlight();
    const QRect changed = Difference(clean, View.Picture());
    ASSERT_FALSE(changed.isEmpty());
    // The box around the two digits: from a third of a digit before them to
    // one pixel past them, one text row high.
    const int w = calendar.DigitWidth();
    // AugustCell gives the middle of the number, so one digit left and half a row up is its top
    // left corner.
    const QPoint number(cell.x() - w, cell.y() - calendar.DigitHeight() / 2);
    // With a digit width of 6 the box starts 2 pixels before the number and is 12 + 2 + 2 = 16
    // wide. Exact equality also fails when a pixel elsewhere in the picture changes.
    EXPECT_EQ(changed, QRect(number.x() - w / 3, number.y(), 2 * w + 2 + w / 3, calendar.DigitHeight()));

    calendar.ToggleHighlight();
    EXPECT_EQ(View.Picture(), clean);
}

TEST_F(YearCalWidgetTest, TheBoxShowsTheNumbersCellInverted)
{
    YearCalendar& calendar = View.Control();
    const QPoint cell = AugustCell(21);
    calendar.DateAtPoint(cell.x(), cell.y());
    const QImage clean = View.Picture().copy();
    calendar.ToggleHighlight();
    const QImage boxed = View.Picture();
    // Just inside the box's left edge, before the first digit: the white
    // background XOR the white brush.
    const QPoint inside(cell.x() - calendar.DigitWidth() - 1, cell.y());
    // The mask drops the alpha byte. White must be there first, since the black expected next is
    // 0xFFFFFF XOR 0xFFFFFF = 0.
    ASSERT_EQ(clean.pixel(inside) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(boxed.pixel(inside) & 0xFFFFFFu, 0x000000u);
}

TEST_F(YearCalWidgetTest, AClickArrivesAsPressClickRelease)
{
    Listen();
    const QImage clean = View.Picture().copy();
    bool boxDuringClick = false;
    // Replaces the click handler set by Listen, so it has to come after that call and write the
    // log entry itself. It looks at the picture while the click is being handled, between press
    // and release.
    View.Control().OnClick = [&](YearCalendar&, DateTime date) {
        Heard.push_back("click " + Iso(date));
        boxDuringClick = View.Picture() != clean;
    };
    QTest::mousePress(&View, Qt::LeftButton, Qt::ShiftModifier, AugustCell(20));
    QTest::mouseRelease(&View, Qt::LeftButton, Qt::ShiftModifier, AugustCell(20));
    EXPECT_EQ(Heard, (std::vector<std::string>{"down shift 2002-08-20", "click 2002-08-20", "up 2002-08-20"}));
    EXPECT_TRUE(boxDuringClick);
    EXPECT_EQ(View.Picture(), clean);
}

TEST_F(YearCalWidgetTest, ADoubleClickArrivesInTheOrderTheControlExpects)
{
    Listen();
    const QImage clean = View.Picture().copy();
    // How Qt delivers a double click: press, release, double click, release.
    QTest::mousePress(&View, Qt::LeftButton, {}, AugustCell(20));
    QTest::mouseRelease(&View, Qt::LeftButton, {}, AugustCell(20));
    // The second press lands on another day to tell the dates apart: the double click is still
    // reported with the 20th, and the press that follows it with the 21st. The last release adds
    // no second click.
    QTest::mouseDClick(&View, Qt::LeftButton, {}, AugustCell(21));
    QTest::mouseRelease(&View, Qt::LeftButton, {}, AugustCell(21));
    EXPECT_EQ(Heard, (std::vector<std::string>{"down 2002-08-20", "click 2002-08-20", "up 2002-08-20",
                                               "dblclick 2002-08-20", "down double 2002-08-21", "up 2002-08-21"}));
    EXPECT_EQ(View.Picture(), clean);
}

TEST_F(YearCalWidgetTest, RightButtonPressesButNeverClicks)
{
    Listen();
    const QImage clean = View.Picture().copy();
    QTest::mousePress(&View, Qt::RightButton, {}, AugustCell(20));
    // Checked before the release, to show that a right press draws no box even while the button is
    // down.
    EXPECT_EQ(View.Picture(), clean);
    QTest::mouseRelease(&View, Qt::RightButton, {}, AugustCell(20));
    EXPECT_EQ(Heard, (std::vector<std::string>{"down right 2002-08-20", "up 2002-08-20"}));
}

TEST_F(YearCalWidgetTest, AReleaseOutsideIsNoClick)
{
    Listen();
    QTest::mousePress(&View, Qt::LeftButton, {}, AugustCell(20));
    // Five pixels beyond the right edge. The release is still reported, with the date of the
    // press.
    QTest::mouseRelease(&View, Qt::LeftButton, {}, QPoint(View.width() + 5, 10));
    EXPECT_EQ(Heard, (std::vector<std::string>{"down 2002-08-20", "up 2002-08-20"}));
}

// The annual window's calendar for the current year, written to the build
// folder to be looked at.
TEST(YearCalScreenshot, AnnualWindowSettingsForThisYear)
{
    InstallLocale(EnglishUnitedStates());
    YearCalWidget view;
    ApplyAnnualWindowSettings(view.Control());
    const YearMonthDay today = BreakDate(Today());
    // The year must be the current one, or today's blue number, counted below, would not be in the
    // picture.
    view.Control().SetYear(today.Year);
    view.show();
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(view.Control().Width(), view.Control().Height()));
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("yearcal-annual.png");
    EXPECT_TRUE(shot.save(path));
    // Today's number is written in blue.
    int blue = 0;
    // Each exact match adds one; blended edge pixels of the digits don't count, and a single pure
    // blue pixel is enough.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            blue += (shot.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu;
    EXPECT_GT(blue, 0);
}

// The control paints at the screen's pixel ratio, not at 1 and stretched.
// The tests run once more with QT_SCALE_FACTOR=2, where the ratio is 2.
TEST_F(YearCalWidgetTest, PaintsAtTheScreensPixelRatio)
{
    View.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&View));
    const qreal ratio = View.devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // Makes sure the requested scale took effect; otherwise the scaled run could pass at ratio
        // 1 and prove nothing.
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    // Unlike update(), repaint() paints before it returns, so the picture read next is current.
    View.repaint();
    const QImage& picture = View.Picture();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    // Rounded up so that a fractional ratio leaves no edge uncovered: a width of 301 at 1.5 is
    // 451.5 and needs 452 pixels.
    EXPECT_EQ(picture.size(), QSize(qCeil(View.width() * ratio), qCeil(View.height() * ratio)));
}
