#include "DialogsFixture.h"

#include "mainwindow/MessageBoxCatcher.h"

#include <QApplication>

namespace {

class DayNumberWindowTest : public DialogsTest {
protected:
    TForm4& Open()
    {
        Windows->DayOfYearCommand();
        TForm4* window = Windows->DayNumberWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    static void Fill(TForm4& window, const QString& day, const QString& year)
    {
        window.Edit1->setText(day);
        window.Edit2->setText(year);
    }
};

TEST_F(DayNumberWindowTest, OpensFilledFromTheMainCalendarAndCentredOverIt)
{
    Form->MonthCalendar1->Calendar().SetDate(MakeDate(2004, 2, 29));
    TForm4& window = Open();
    EXPECT_EQ(window.windowTitle(), "Day No. to Date");
    EXPECT_EQ(window.size(), QSize(181, 25));
    EXPECT_EQ(window.Edit2->text(), "2004");
    EXPECT_EQ(window.Edit1->text(), "060");
    EXPECT_EQ(window.focusWidget(), window.Edit1);
    EXPECT_EQ(window.Edit1->selectedText(), "060");
    const QPoint offset = window.frameGeometry().center() - Form->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(DayNumberWindowTest, ConvertMovesTheMainCalendarAndHides)
{
    TForm4& window = Open();
    Fill(window, QStringLiteral("60"), QStringLiteral("2004"));
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(MainDate(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Form->MonthCalendar1->Calendar().SelectionStart(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Left(), "2/29/2004");
    EXPECT_EQ(Right(), "Day: 060       Week: 9");
    EXPECT_FALSE(window.isVisible());

    // The next command reuses the window, filled anew.
    Windows->DayOfYearCommand();
    EXPECT_EQ(Windows->DayNumberWindow(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Edit1->text(), "060");
}

TEST_F(DayNumberWindowTest, EnterInTheDayBoxConvertsAndAnUnknownDayChangesNothing)
{
    TForm4& window = Open();
    Fill(window, QStringLiteral("367"), QStringLiteral("2003"));
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_EQ(MainDate(), MakeDate(2005, 6, 15));
    EXPECT_TRUE(window.isVisible());

    Fill(window, QStringLiteral("60"), QStringLiteral("2003"));
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_EQ(MainDate(), MakeDate(2003, 3, 1));
    EXPECT_EQ(Right(), "Day: 060       Week: 9");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DayNumberWindowTest, AYearWithoutDatesIsReportedAndChangesNothing)
{
    TForm4& window = Open();
    const QString right = Right();
    Fill(window, QStringLiteral("60"), QStringLiteral("0"));
    MessageBoxCatcher box;
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(box.Text, "Invalid argument to date encode");
    EXPECT_EQ(MainDate(), MakeDate(2005, 6, 15));
    EXPECT_EQ(Right(), right);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DayNumberWindowTest, WhileASpanWaitsOnlyTheCalendarMoves)
{
    QTest::mouseClick(Form->Button3, Qt::LeftButton);  // "Span": starts at the shown date
    ASSERT_TRUE(State.SpanSelecting);
    const QString left = Left();
    const QString right = Right();
    TForm4& window = Open();
    Fill(window, QStringLiteral("60"), QStringLiteral("2004"));
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(MainDate(), MakeDate(2004, 2, 29));
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Right(), right);
    EXPECT_TRUE(State.SpanSelecting);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DayNumberWindowTest, TheArrowsStepTheYearWithinTheirRange)
{
    TForm4& window = Open();
    EXPECT_EQ(window.Edit2->text(), "2005");
    QTest::mouseClick(window.UpDown1->Up, Qt::LeftButton);
    EXPECT_EQ(window.Edit2->text(), "2006");
    window.Edit2->setText(QStringLiteral("2999"));
    QTest::mouseClick(window.UpDown1->Up, Qt::LeftButton);
    EXPECT_EQ(window.Edit2->text(), "2999");
    window.Edit2->setText(QStringLiteral("1"));
    QTest::mouseClick(window.UpDown1->Down, Qt::LeftButton);
    QTest::mouseClick(window.UpDown1->Down, Qt::LeftButton);
    EXPECT_EQ(window.Edit2->text(), "0");
    QTest::keyClick(window.Edit2, Qt::Key_Up);
    EXPECT_EQ(window.Edit2->text(), "1");
}

}  // namespace
