/*
 * Builds the main window on a fixed date, 3 January 2005, and checks what construction leaves
 * behind: geometry, captions, tab order, the running timer and the fields it resets in the shared
 * ProgramState. Other tests change the clock and call the day-change tick by hand, or resize the
 * window, and check what follows. The last test needs no window: it runs RunGuarded while a
 * MessageBoxCatcher answers the error box.
 */
#include "mainwindow/MainWindow.h"
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Errors.h"
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MessageBoxCatcher.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"
#include "platform/qt/ErrorGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClock([] { return MakeDate(2005, 1, 3); });
    }
    void TearDown() override { SetClock({}); }

    ScratchFolder Scratch;
    ProgramState State;
};

TEST_F(MainWindowTest, OpensAsDesigned)
{
    MainWindow form(State);
    EXPECT_EQ(form.windowTitle(), "Miravel");
    EXPECT_EQ(form.pos(), QPoint(47, 373));
    EXPECT_EQ(form.size(), QSize(250, 200));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the user cannot drag the edges";

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));

    struct Place {
        QWidget* control;
        QRect expected;
    };
    // Positions are relative to the window. The status bar starts at 181 and is 19 high, so it
    // ends exactly at the window's height of 200.
    const Place places[] = {
        {form.CommandBox, QRect(3, 156, 54, 21)}, {form.UnitButton, QRect(55, 156, 40, 20)},
        {form.GoButton, QRect(95, 156, 33, 20)},  {form.SpanButton, QRect(133, 156, 39, 20)},
        {form.Status, QRect(0, 181, 250, 19)},
    };
    for (const Place& place : places)
        EXPECT_EQ(place.control->geometry(), place.expected) << place.control->metaObject()->className();

    EXPECT_EQ(form.UnitButton->text(), "Weeks");
    EXPECT_EQ(form.GoButton->text(), "Go!");
    EXPECT_EQ(form.SpanButton->text(), "Span");
    EXPECT_EQ(form.SpanButton->toolTip(), "Difference between 2 dates");
    EXPECT_EQ(form.Status->toolTip(), "Double click to copy left panel to clipboard");
    EXPECT_EQ(form.Status->PanelWidth(0), 126);
    // Without a mouse, Tab walks from the calendar along the input row.
    const std::vector<QWidget*> tabOrder = {form.MonthView, form.CommandBox, form.UnitButton, form.GoButton,
                                            form.SpanButton};
    for (std::size_t i = 0; i < tabOrder.size(); ++i) {
        EXPECT_TRUE(tabOrder[i]->focusPolicy() & Qt::TabFocus) << i;
        QWidget* next = tabOrder[i]->nextInFocusChain();
        // The focus chain also holds widgets that Tab skips, so the walk passes over them to the
        // next real stop. The modulo closes the ring: after SpanButton comes MonthView again.
        while (next != nullptr && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, tabOrder[(i + 1) % tabOrder.size()]) << i;
    }
    EXPECT_EQ(form.Commands->DayWatchTimer->interval(), 100);
    EXPECT_TRUE(form.Commands->DayWatchTimer->isActive());
}

TEST_F(MainWindowTest, CreationResetsTheOptionsAndStatesTodaysDayAndWeek)
{
    // Both values are set to something else before the window exists, so the checks below can pass
    // only if construction overwrites them.
    State.Settings.StatusForm = 4;
    State.ExclusionDates = {"1/1/2005"};
    MainWindow form(State);
    EXPECT_EQ(State.Settings.StatusForm, 1);
    EXPECT_TRUE(State.ExclusionDates.empty());
    EXPECT_EQ(State.LastIconDate, Today());
    EXPECT_EQ(State.DayOfYearText, "003");
    EXPECT_EQ(State.WeekNumberText, "1");
}

// The timer's tick at a change of date, driven here rather than raced: a
// jump of exactly one month is a change, and both status panels follow.
TEST_F(MainWindowTest, ADayChangeMovesTheCalendarAndBothStatusPanels)
{
    // The clock reads this local by reference, so assigning to it changes the date. It is declared
    // before the window and therefore outlives it.
    DateTime today = MakeDate(2005, 1, 3);
    SetClock([&today] { return today; });
    MainWindow form(State);
    form.Commands->DayWatchTimer->stop();
    form.Commands->DayWatchTick();
    // A fatal check, because the later comparisons mean nothing unless the first tick has filled
    // the panels.
    ASSERT_EQ(form.Status->PanelText(1), "D:003   Wk:1");
    const QString left = form.Status->PanelText(0);

    // The day of the month stays 3, so comparing that alone would miss the change. Day of the year
    // is 31 + 3 = 34.
    today = MakeDate(2005, 2, 3);
    form.Commands->DayWatchTick();
    EXPECT_EQ(form.MonthView->Calendar().GetDate(), today);
    EXPECT_NE(form.Status->PanelText(0), left);
    EXPECT_EQ(form.Status->PanelText(1), "D:034   Wk:5");
    EXPECT_EQ(State.LastIconDate, today);
}

TEST_F(MainWindowTest, DaysUnitShowsOnTheButton)
{
    // Set before construction, because the caption is expected to be right without a click.
    State.Settings.StepInWeeks = false;
    MainWindow form(State);
    EXPECT_EQ(form.UnitButton->text(), "Days");
}

TEST_F(MainWindowTest, ResizeMovesTheInputRowButNotTheSpanButton)
{
    MainWindow form(State);
    // Qt delivers a resize event at once to a visible widget but holds it back for a hidden one,
    // so the window is shown before its height changes.
    form.show();
    // The window grows by 30, from 200 to 230. The input row goes from 156 to 186 and the status
    // bar from 181 to 211, while its height stays 19.
    form.setFixedHeight(230);
    EXPECT_EQ(form.CommandBox->y(), 186);
    EXPECT_EQ(form.UnitButton->y(), 186);
    EXPECT_EQ(form.GoButton->y(), 186);
    EXPECT_EQ(form.SpanButton->y(), 156);
    EXPECT_EQ(form.Status->geometry(), QRect(0, 211, 250, 19));
}

TEST(ErrorGuard, ShowsTheEscapedErrorAndGoesOn)
{
    // Must exist before the guarded call: its timer has to be running when the error box opens,
    // since the box is answered during that call.
    const MessageBoxCatcher error;
    const bool succeeded = RunGuarded(nullptr, [] { throw EConvertError(InvalidDateMessage); });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(error.Text, "Invalid argument to date encode");

    // The other path: a callable that does not throw is run and reported as a success.
    bool ran = false;
    EXPECT_TRUE(RunGuarded(nullptr, [&] { ran = true; }));
    EXPECT_TRUE(ran);
}

}  // namespace
