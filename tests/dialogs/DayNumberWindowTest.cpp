/*
 * Drives the small window that turns a day number and a year into a date, and checks what that
 * does to the main calendar and status bar. Each test gets the window through Open, which runs the
 * menu command's own handler, and then works its boxes and buttons. Results are read back from the
 * main window with MainDate, Left and Right. The fixture's clock stands at 15 June 2005, so
 * finding that date again means the calendar has not moved.
 */
#include "DialogsFixture.h"

#include "mainwindow/MessageBoxCatcher.h"

#include <QApplication>

namespace {

class DayNumberWindowTest : public DialogsTest {
protected:
    DayNumberWindow& Open()
    {
        Windows->DayOfYearCommand();
        DayNumberWindow* window = Windows->MadeDayNumberWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static void Fill(DayNumberWindow& window, const QString& day, const QString& year)
    {
        window.DayOfYearBox->setText(day);
        window.YearBox->setText(year);
    }
};

TEST_F(DayNumberWindowTest, OpensFilledFromTheMainCalendarAndCentredOverIt)
{
    // The leap day is day 31 + 29 = 60, which the box shows padded to three digits.
    Form->MonthView->Calendar().SetDate(MakeDate(2004, 2, 29));
    DayNumberWindow& window = Open();
    EXPECT_EQ(window.windowTitle(), "Day No. to Date");
    EXPECT_EQ(window.size(), QSize(181, 25));
    EXPECT_EQ(window.YearBox->text(), "2004");
    EXPECT_EQ(window.DayOfYearBox->text(), "060");
    EXPECT_EQ(window.focusWidget(), window.DayOfYearBox);
    // With the whole number selected, the first digit typed replaces it.
    EXPECT_EQ(window.DayOfYearBox->selectedText(), "060");
    const QPoint offset = window.frameGeometry().center() - Form->frameGeometry().center();
    // The sum of both offsets may be 2 pixels, which leaves room for rounding when odd sizes are
    // halved.
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(DayNumberWindowTest, ConvertMovesTheMainCalendarAndHides)
{
    DayNumberWindow& window = Open();
    Fill(window, QStringLiteral("60"), QStringLiteral("2004"));
    QTest::mouseClick(window.ConvertButton, Qt::LeftButton);
    EXPECT_EQ(MainDate(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Form->MonthView->Calendar().SelectionStart(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Left(), "2/29/2004");
    EXPECT_EQ(Right(), "Day: 060       Week: 9");
    EXPECT_FALSE(window.isVisible());

    // The next command reuses the window, filled anew.
    Windows->DayOfYearCommand();
    EXPECT_EQ(Windows->MadeDayNumberWindow(), &window);
    EXPECT_TRUE(window.isVisible());
    // The test typed "60", so the padded "060" shows that the box was filled again from the
    // calendar.
    EXPECT_EQ(window.DayOfYearBox->text(), "060");
}

TEST_F(DayNumberWindowTest, EnterInTheDayBoxConvertsAndAnUnknownDayChangesNothing)
{
    DayNumberWindow& window = Open();
    // No year has a day 367, so Enter must leave both the date and the window as they are.
    Fill(window, QStringLiteral("367"), QStringLiteral("2003"));
    QTest::keyClick(window.DayOfYearBox, Qt::Key_Return);
    EXPECT_EQ(MainDate(), MakeDate(2005, 6, 15));
    EXPECT_TRUE(window.isVisible());

    Fill(window, QStringLiteral("60"), QStringLiteral("2003"));
    QTest::keyClick(window.DayOfYearBox, Qt::Key_Return);
    // 2003 is no leap year: January and February make 31 + 28 = 59 days, so day 60 is 1 March.
    EXPECT_EQ(MainDate(), MakeDate(2003, 3, 1));
    EXPECT_EQ(Right(), "Day: 060       Week: 9");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DayNumberWindowTest, AYearWithoutDatesIsReportedAndChangesNothing)
{
    DayNumberWindow& window = Open();
    const QString right = Right();
    Fill(window, QStringLiteral("60"), QStringLiteral("0"));
    // Made before the click, because the message comes up while the click is still being handled.
    MessageBoxCatcher box;
    QTest::mouseClick(window.ConvertButton, Qt::LeftButton);
    EXPECT_EQ(box.Text, "Invalid argument to date encode");
    EXPECT_EQ(MainDate(), MakeDate(2005, 6, 15));
    EXPECT_EQ(Right(), right);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DayNumberWindowTest, WhileASpanWaitsOnlyTheCalendarMoves)
{
    QTest::mouseClick(Form->SpanButton, Qt::LeftButton);  // "Span": starts at the shown date
    // Without a waiting span the checks below would prove nothing, so the test stops here.
    ASSERT_TRUE(State.SpanSelecting);
    const QString left = Left();
    const QString right = Right();
    DayNumberWindow& window = Open();
    Fill(window, QStringLiteral("60"), QStringLiteral("2004"));
    QTest::mouseClick(window.ConvertButton, Qt::LeftButton);
    EXPECT_EQ(MainDate(), MakeDate(2004, 2, 29));
    // Outside a span the same conversion rewrites both panels; here they must keep the text of the
    // waiting span.
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Right(), right);
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DayNumberWindowTest, TheArrowsStepTheYearWithinTheirRange)
{
    DayNumberWindow& window = Open();
    EXPECT_EQ(window.YearBox->text(), "2005");
    QTest::mouseClick(window.YearStepper->Up, Qt::LeftButton);
    EXPECT_EQ(window.YearBox->text(), "2006");
    window.YearBox->setText(QStringLiteral("2999"));
    QTest::mouseClick(window.YearStepper->Up, Qt::LeftButton);
    EXPECT_EQ(window.YearBox->text(), "2999");
    // Two steps down from 1 give 0 and then 0 again, so 0 is the lower end as 2999 is the upper.
    window.YearBox->setText(QStringLiteral("1"));
    QTest::mouseClick(window.YearStepper->Down, Qt::LeftButton);
    QTest::mouseClick(window.YearStepper->Down, Qt::LeftButton);
    EXPECT_EQ(window.YearBox->text(), "0");
    QTest::keyClick(window.YearBox, Qt::Key_Up);
    EXPECT_EQ(window.YearBox->text(), "1");
}

}  // namespace
