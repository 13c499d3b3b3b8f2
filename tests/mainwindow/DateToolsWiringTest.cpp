/*
 * Drives a live main window with simulated mouse, key and wheel events, then checks the calendar
 * date and the two status bar panels. The fixture sets the locale and the clock before it builds
 * the window, so expected dates count from 3 January 2005 and expected texts are in US form.
 * Window and tests share one ProgramState, so a click can be checked in the settings as well as on
 * screen.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real main window on January 2005 (weeks from Sunday), today Monday
// 3 January, driven by the mouse and keyboard.
class DateToolsWiring : public ::testing::Test {
protected:
    // The clock must be set before the window is built, because building it already reads today's
    // date. A fatal assertion cannot be used in a constructor, so a failed exposure is recorded
    // and the test body still runs.
    DateToolsWiring()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
        Form = std::make_unique<MainWindow>(State);
        // The day-change timer's first tick, taken now and not left to
        // fire while a test waits between its steps.
        Form->Commands->DayWatchTick();
        Form->Commands->DayWatchTimer->stop();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    ~DateToolsWiring() override
    {
        // Destroys the window while the fixed clock is still in place. Left to member destruction,
        // it would live on past the clock's replacement.
        Form.reset();
        SetClock({});
    }

    // Row and column count from 0, with Sunday as column 0. January 2005 begins on a Saturday, so
    // row 0 runs from 26 December to 1 January and (1, 1) is Monday the 3rd.
    QPoint CentreOfDay(int row, int column) const
    {
        const Rect area = Form->MonthView->Calendar().DayCell(row, column).RectInRoot();
        return QPoint(area.Left + area.Width / 2, area.Top + area.Height / 2);
    }
    QString Left() const { return Form->Status->PanelText(0); }
    QString Right() const { return Form->Status->PanelText(1); }
    DateTime Date() const { return Form->MonthView->Calendar().GetDate(); }

    ScratchFolder Scratch;
    ProgramState State;
    // Declared after State, which the window keeps using, so State is built first and destroyed
    // later.
    std::unique_ptr<MainWindow> Form;
};

TEST_F(DateToolsWiring, TypingANumberAndEnterStepsByWeeks)
{
    QTest::mouseClick(Form->CommandBox, Qt::LeftButton);
    QTest::keyClicks(Form->CommandBox, QStringLiteral("2"));
    QTest::keyClick(Form->CommandBox, Qt::Key_Return);
    // The unit is weeks at the start, so 2 means 14 days: 3 + 14 = 17.
    EXPECT_EQ(Date(), MakeDate(2005, 1, 17));
    EXPECT_EQ(Left(), "1/17/2005");
    EXPECT_EQ(Right(), "D:017   Wk:3");
    EXPECT_EQ(Form->CommandBox->text(), "");
}

TEST_F(DateToolsWiring, EnterPressesTheFocusedButtonAsSpaceDoes)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // The unit flips on each pass, so the expected caption is worked out from the current one.
        // Go then steps by a day or by a week depending on the pass, which is why the date is only
        // required to grow.
        const bool weeks = Form->UnitButton->text() == "Weeks";
        Form->UnitButton->setFocus();
        // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, and the main one as
        // Key_Return.
        QTest::keyClick(Form->UnitButton, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(Form->UnitButton->text(), weeks ? "Days" : "Weeks");

        Form->CommandBox->setText(QStringLiteral("1"));
        const DateTime before = Date();
        Form->GoButton->setFocus();
        QTest::keyClick(Form->GoButton, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_GT(Date(), before);

        Form->SpanButton->setFocus();
        QTest::keyClick(Form->SpanButton, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(Left().startsWith("Start: ")) << Left().toStdString();
        // The second press closes the span opened by the first, so the next key in the loop begins
        // a new one.
        QTest::keyClick(Form->SpanButton, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(Left().contains(" to ")) << Left().toStdString();
    }
}

TEST_F(DateToolsWiring, UnitButtonAndGoStepByDays)
{
    QTest::mouseClick(Form->UnitButton, Qt::LeftButton);
    EXPECT_EQ(Form->UnitButton->text(), "Days");
    EXPECT_FALSE(State.Settings.StepInWeeks);
    Form->CommandBox->setText(QStringLiteral("-3"));
    QTest::mouseClick(Form->GoButton, Qt::LeftButton);
    // Three days back from 3 January crosses into the previous year.
    EXPECT_EQ(Date(), MakeDate(2004, 12, 31));
    EXPECT_EQ(Left(), "12/31/2004");
}

TEST_F(DateToolsWiring, BadInputIsReportedInTheRightPanel)
{
    QTest::mouseClick(Form->CommandBox, Qt::LeftButton);
    QTest::keyClicks(Form->CommandBox, QStringLiteral("hello"));
    QTest::keyClick(Form->CommandBox, Qt::Key_Return);
    EXPECT_EQ(Right(), "Input Error");
    EXPECT_EQ(Date(), MakeDate(2005, 1, 3));
}

TEST_F(DateToolsWiring, DoubleClicksOnTwoDaysMeasureASpan)
{
    // Row 2, column 2 is Monday 3 January; a row further down is 10 January.
    QTest::mouseDClick(Form->MonthView, Qt::LeftButton, {}, CentreOfDay(1, 1));
    EXPECT_EQ(Right(), "Select End Date");
    QTest::mouseDClick(Form->MonthView, Qt::LeftButton, {}, CentreOfDay(2, 1));
    EXPECT_EQ(Right(), "7 days or 1.0 wks");
}

TEST_F(DateToolsWiring, AClickOnADayRefreshesTheStatusBar)
{
    // Row 3 starts on Sunday the 16th, so column 3 is Wednesday the 19th.
    QTest::mouseClick(Form->MonthView, Qt::LeftButton, {}, CentreOfDay(3, 3));
    EXPECT_EQ(Date(), MakeDate(2005, 1, 19));
    EXPECT_EQ(Left(), "1/19/2005");
    EXPECT_EQ(Right(), "D:019   Wk:3");
}

TEST_F(DateToolsWiring, KeysReachTheToolsBeforeTheFocusedControl)
{
    QTest::mouseClick(Form->MonthView, Qt::LeftButton, {}, CentreOfDay(3, 3));
    Form->MonthView->setFocus();
    QTest::keyClick(Form->MonthView, Qt::Key_Plus);
    EXPECT_EQ(BreakDate(Date()).Month, 2) << "'+' moves a month on";
    QTest::keyClick(Form->MonthView, Qt::Key_Home);
    EXPECT_EQ(Date(), MakeDate(2005, 1, 3)) << "Home goes to today";

    // Typed into the input box, "+" and "-" are text, not commands.
    QTest::mouseClick(Form->CommandBox, Qt::LeftButton);
    QTest::keyClicks(Form->CommandBox, QStringLiteral("-1"));
    EXPECT_EQ(Form->CommandBox->text(), "-1");
    EXPECT_EQ(Date(), MakeDate(2005, 1, 3));
}

TEST_F(DateToolsWiring, TheWheelMovesOneMonthPerNotch)
{
    const auto turn = [this](int angle) {
        // Qt counts 120 units of angle to a wheel notch. The event is sent synchronously, so the
        // date can be read as soon as sendEvent returns.
        QWheelEvent wheel(QPointF(100, 100), Form->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form.get(), &wheel);
        return BreakDate(Date());
    };
    EXPECT_EQ(turn(-120).Month, 12) << "a notch toward the user goes back a month";
    // Partial turns add up: 40 and 80 stay below a notch, and the third 40 reaches 120 and moves
    // the month.
    EXPECT_EQ(turn(40).Month, 12);
    EXPECT_EQ(turn(40).Month, 12);
    EXPECT_EQ(turn(40).Month, 1) << "three thirds of a notch make one month";
    EXPECT_EQ(turn(120).Month, 2);
}

}  // namespace
