/*
 * Checks the calendar inside a newly built main window: its start date, options, colours and
 * texts, the hints on its buttons, and how the window's input controls lie over its footer. The
 * fixture fixes the US locale and the date 3 January 2005 first, and each test then builds its own
 * window on the shared ProgramState.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class MonthViewTest : public ::testing::Test {
protected:
    MonthViewTest()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
    }
    // Each test's window is a local of the test body, so it is already gone when the clock is
    // replaced here.
    ~MonthViewTest() override { SetClock({}); }

    ScratchFolder Scratch;
    ProgramState State;
};

TEST_F(MonthViewTest, StartsOnTodayWithTheWindowsDesign)
{
    MainWindow form(State);
    const MonthCalendar& calendar = form.MonthView->Calendar();
    EXPECT_EQ(form.MonthView->geometry(), QRect(0, 0, 250, 181));
    EXPECT_EQ(calendar.GetDate(), MakeDate(2005, 1, 3));
    // Fdow 1 gives weeks from Sunday; the week column follows ShowWkNums
    // and the date label always goes.
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Sunday);
    EXPECT_TRUE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));
    // Compares the whole set, so an option too many fails as surely as a missing one.
    EXPECT_EQ(calendar.Options(),
              (CalendarOptions{coFlatButtons, coMonthButtonVisible, coShowFooter, coShowNextMonth, coShowPreviousMonth,
                               coShowHeader, coShowWeekDays, coShowWeeks, coTransparentButtons, coTodayButtonVisible,
                               csUseWeekEndColor, csUseWeekEndFont, coYearButtonVisible}));
    // The calendar's own format is dotted even though the installed locale is the US one.
    EXPECT_EQ(calendar.DateFormat(), "dd.mm.yyyy");
    EXPECT_EQ(calendar.GetVersion(), "1.2");
    EXPECT_EQ(calendar.WeekColor(), 0xFA5022);
    EXPECT_EQ(calendar.IndirectColor(), clGray);
    EXPECT_EQ(calendar.WeekEndColor(), cl3DLight);
    EXPECT_TRUE(calendar.ShowHint());
    EXPECT_EQ(calendar.Messages().Hints().GetHint(CalendarHints::MonthMinusButton), "Go to previous month");
    EXPECT_EQ(calendar.Messages().GetDayText(CalendarMessages::Sunday), "Sun");
}

TEST_F(MonthViewTest, ButtonHintsDescribeTheButtonTheyAreOn)
{
    MainWindow form(State);
    MonthCalendar& calendar = form.MonthView->Calendar();
    // All four are checked because a mix-up of minus and plus, or of month and year, would still
    // leave each button with a plausible hint.
    EXPECT_EQ(calendar.BtnMonthMinus().Hint(), "Go to previous month");
    EXPECT_EQ(calendar.BtnMonthPlus().Hint(), "Go to next month");
    EXPECT_EQ(calendar.BtnYearMinus().Hint(), "Go to previous year");
    EXPECT_EQ(calendar.BtnYearPlus().Hint(), "Go to next year");
}

TEST_F(MonthViewTest, InputRowLiesOverTheFooterStrip)
{
    MainWindow form(State);
    // childAt finds visible children only, so the window has to be on screen before the hit tests
    // below.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const Rect footer = form.MonthView->Calendar().FooterPanel().RectInRoot();
    EXPECT_EQ(footer.Top, 153);
    EXPECT_EQ(footer.Bottom(), 179);
    for (QWidget* control : {static_cast<QWidget*>(form.CommandBox), static_cast<QWidget*>(form.UnitButton),
                             static_cast<QWidget*>(form.GoButton), static_cast<QWidget*>(form.SpanButton)}) {
        const QPoint middle = control->geometry().center();
        EXPECT_GE(control->y(), footer.Top);
        // QRect's bottom is top + height - 1, so the input box ends at 156 + 21 - 1 = 176, within
        // the footer's 179.
        EXPECT_LE(control->geometry().bottom(), footer.Bottom());
        // The calendar covers this area too, so getting the control back shows that it is stacked
        // above the calendar and receives the clicks.
        EXPECT_EQ(form.childAt(middle), control) << control->metaObject()->className();
    }
    // The "T" button on the right stays free.
    const Rect today = form.MonthView->Calendar().BtnToday().RectInRoot();
    // The calendar fills the window from (0, 0), so its root coordinates serve as window
    // coordinates here. The hit returns MonthView itself, which means no input control covers that
    // spot.
    EXPECT_EQ(form.childAt(today.Left + 5, today.Top + 5), form.MonthView);
}

}  // namespace
