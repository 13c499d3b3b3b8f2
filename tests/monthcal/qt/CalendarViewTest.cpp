/*
 * Drives a month calendar widget with real Qt events and checks the outcome in its calendar state,
 * in the recorded callbacks and in painted pixels. Each test gets a fresh fixture that fixes
 * locale and clock before building the view, then shows the window. Tests pick a cell by row and
 * column, turn its rectangle into a point of the widget and send the mouse or help event there.
 * The clock is shared by the process, so the fixture puts it back once the view is gone.
 */
#include "monthcal/qt/CalendarView.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "platform/qt/QtColors.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shown view on December 2002 (weeks from Sunday), today fixed at
// 14 December 2002, recording the events its calendar fires.
class CalendarView : public ::testing::Test {
protected:
    CalendarView()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2002, 12, 14); });
        View = std::make_unique<MonthCalendarView>();
        View->resize(250, 181);
        MonthCalendar& calendar = View->Calendar();
        calendar.SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
        calendar.SetDate(MakeDate(2002, 12, 14));
        calendar.SetShowHint(true);
        // Both callbacks write to one list, so a single comparison checks which cell was hit as
        // well as the order of the events.
        calendar.OnClick = [this](Panel& sender) { Events.push_back("click " + sender.Caption()); };
        calendar.OnDblClick = [this](Panel& sender) { Events.push_back("double " + sender.Caption()); };
        View->show();
        // EXPECT rather than ASSERT, because the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(View.get()));
    }

    ~CalendarView() override
    {
        // The view goes first: members die in reverse order, so Events would otherwise be
        // destroyed while the view's callbacks still refer to it.
        View.reset();
        SetClock({});
    }

    QPoint CentreOf(const Panel& panel) const
    {
        const Rect area = panel.RectInRoot();
        return QPoint(area.Left + area.Width / 2, area.Top + area.Height / 2);
    }

    std::unique_ptr<MonthCalendarView> View;
    std::vector<std::string> Events;
};

TEST_F(CalendarView, MouseClickSelectsTheDayUnderThePointer)
{
    // Row 3, column 5: Thursday 19 December.
    const Panel& cell = View->Calendar().DayCell(2, 4);
    // December 2002 starts on a Sunday, so zero-based row 2, column 4 is day 2 * 7 + 4 + 1 = 19.
    ASSERT_EQ(cell.Caption(), "19");
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, CentreOf(cell));
    EXPECT_EQ(View->Calendar().SelectionStart(), MakeDate(2002, 12, 19));
    EXPECT_EQ(View->Calendar().SelectionEnd(), MakeDate(2002, 12, 19));
    EXPECT_EQ(Events, std::vector<std::string>{"click 19"});
}

TEST_F(CalendarView, DoubleClickReachesTheCalendarAsASecondPress)
{
    // Through the window, so Qt itself turns the second press into a double click.
    const QPoint at = CentreOf(View->Calendar().DayCell(2, 4));
    QTest::mouseDClick(View->windowHandle(), Qt::LeftButton, {}, View->mapTo(View->window(), at));
    // The second press reports its own click before the double click is reported.
    EXPECT_EQ(Events, (std::vector<std::string>{"click 19", "click 19", "double 19"}));
}

TEST_F(CalendarView, MonthButtonMovesOnClick)
{
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, CentreOf(View->Calendar().BtnMonthPlus()));
    // One month on from December 2002 has to carry into the year as well.
    EXPECT_EQ(View->Calendar().Month(), 1);
    EXPECT_EQ(View->Calendar().Year(), 2003);
    EXPECT_TRUE(Events.empty());
}

TEST_F(CalendarView, PaintShowsTheCellColoursThroughThePalette)
{
    MonthCalendar& calendar = View->Calendar();
    calendar.SetDayColor(clBtnFace);
    QImage image(View->size(), QImage::Format_ARGB32_Premultiplied);
    // Black stands for pixels the calendar leaves unpainted, so a missed cell fails the colour
    // checks below.
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        View->PaintCalendar(painter);
    }
    const auto colourAt = [&](const Panel& cell) {
        // Inside the cell's bevel, away from its number.
        const Rect area = cell.RectInRoot();
        return image.pixelColor(area.Left + 2, area.Top + 2).rgb();
    };
    EXPECT_EQ(colourAt(calendar.DayCell(1, 6)), qRgb(0xFF, 0x80, 0x40));  // today, orange
    // SetDayColor was given a system colour, which has to follow the widget's palette.
    EXPECT_EQ(colourAt(calendar.DayCell(2, 4)), View->palette().color(QPalette::Button).rgb());
    EXPECT_EQ(colourAt(calendar.Cell(0, 3)), qRgb(0x00, 0x80, 0xFF));  // day names
    // The raised bevel: light top-left edge, dark bottom-right edge.
    const Rect cell = calendar.DayCell(2, 4).RectInRoot();
    // Three pixels down keeps the sample on the side edges, away from the corners where the light
    // and dark edges meet.
    EXPECT_EQ(image.pixel(cell.Left, cell.Top + 3), ToQColor(clBtnHighlight, View->palette()).rgb());
    EXPECT_EQ(image.pixel(cell.Left + cell.Width - 1, cell.Top + 3), ToQColor(clBtnShadow, View->palette()).rgb());
}

TEST_F(CalendarView, HoverShowsTheHintOfTheButtonOrCell)
{
    const QPoint at = CentreOf(View->Calendar().BtnToday());
    QHelpEvent help(QEvent::ToolTip, at, View->mapToGlobal(at));
    QApplication::sendEvent(View.get(), &help);
    EXPECT_EQ(QToolTip::text(), "Set date to today");

    const QPoint plain = CentreOf(View->Calendar().DayCell(2, 4));
    QHelpEvent none(QEvent::ToolTip, plain, View->mapToGlobal(plain));
    QApplication::sendEvent(View.get(), &none);
    // Qt hides a tooltip after a short delay, so this polls for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(CalendarView, TooNarrowWidgetTakesTheCalendarsWidth)
{
    View->resize(90, 181);
    EXPECT_EQ(View->width(), 108);
    EXPECT_EQ(View->Calendar().Width(), 108);
}

}  // namespace
