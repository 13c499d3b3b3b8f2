/*
 * Sends real key presses to a shown and active main window and compares the text its status bar
 * speaks with what the panels display. Run and Press both turn the event loop before they read
 * Spoken(), because the text is ready only after that. The last tests read the accessibility tree
 * itself: the roles, names and descriptions of the bar, its panels and the window.
 */
#include "date/Clock.h"
#include "date/DateTime.h"
#include "date/Locale.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ScratchFolder.h"
#include "mainwindow/StatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real main window on January 2005, today Monday 3 January, as a screen
// reader hears it: what the status bar speaks, and how it reads.
class SpokenResults : public ::testing::Test {
protected:
    SpokenResults()
    {
        InstallLocale(EnglishUnitedStates());
        SetClock([] { return MakeDate(2005, 1, 3); });
        Form = std::make_unique<MainWindow>(State);
        Form->show();
        Form->activateWindow();
        // Key presses need an active window. EXPECT_TRUE is used because the ASSERT macros return
        // from the function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    // The window goes before the clock is emptied, so no part of its shutdown runs without the
    // fixed date.
    ~SpokenResults() override
    {
        Form.reset();
        SetClock({});
    }

    // Types into the command box and presses Enter; what the bar speaks
    // once the event loop has turned.
    QString Run(const QString& typed)
    {
        // Selecting everything makes the typed text replace what an earlier command left in the
        // box.
        Form->CommandBox->setFocus();
        Form->CommandBox->selectAll();
        QTest::keyClicks(Form->CommandBox, typed);
        return Press(Form->CommandBox, Qt::Key_Return);
    }
    // Returns the last thing spoken. If the key caused no new speech, this is the text from
    // before.
    QString Press(QWidget* widget, Qt::Key key)
    {
        QTest::keyClick(widget, key);
        QApplication::processEvents();
        return Form->Status->Spoken();
    }

    // Looks at direct children only and returns the first with the role, or nullptr. The parent
    // itself must not be null.
    static QAccessibleInterface* Child(QAccessibleInterface* parent, QAccessible::Role role)
    {
        for (int index = 0; index < parent->childCount(); ++index)
            if (parent->child(index) != nullptr && parent->child(index)->role() == role)
                return parent->child(index);
        return nullptr;
    }

    ScratchFolder Scratch;
    ProgramState State;
    std::unique_ptr<MainWindow> Form;
};

TEST_F(SpokenResults, EachCommandSpeaksWhatTheStatusBarShows)
{
    struct Case {
        const char* typed;
        const char* spoken;
    };
    // The order matters, as all the commands run in one window. +10 adds 70 days to 3 January and
    // gives 14 March, day 31 + 28 + 14 = 73. The two errors leave that date alone, so Y2007
    // changes only its year.
    const Case cases[] = {
        {"+10", "3/14/2005, D:073   Wk:11"},  // ten weeks on: the new date, its day and week
        {"hello", "Input Error"},
        {"13/45/2005", "Convert Error"},
        {"Y2007", "3/14/2007, D:073   Wk:11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Run(QString::fromLatin1(c.typed)).toStdString(), c.spoken);
    }
}

TEST_F(SpokenResults, TheSpanPromptAndResultAreSpoken)
{
    Form->SpanButton->setFocus();
    EXPECT_EQ(Press(Form->SpanButton, Qt::Key_Space).toStdString(), "Start: 1/3/2005, Select End Date");
    // The first press took the selected date as the start. The second takes the end from the box,
    // with no Enter needed: 3 to 17 January is 14 days.
    Form->CommandBox->setText(QStringLiteral("1/17/2005"));
    EXPECT_EQ(Press(Form->SpanButton, Qt::Key_Space).toStdString(), "1/3/2005 to 1/17/2005, 14 days or 2.0 wks");
}

TEST_F(SpokenResults, MovesInTheMonthGridAreLeftToTheGrid)
{
    // Puts a known text in Spoken(), so a date spoken for the arrow key would show.
    Run(QStringLiteral("hello"));
    Form->MonthView->setFocus();
    // Still the last result: the new date is not spoken.
    EXPECT_EQ(Press(Form->MonthView, Qt::Key_Right).toStdString(), "Input Error");
    EXPECT_EQ(Form->Status->PanelText(0), "1/4/2005");
}

TEST_F(SpokenResults, TheStatusBarShowsItsResultAsANotificationAndReadsItsPanelsByTheirText)
{
    Run(QStringLiteral("hello"));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form->Status);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    QAccessibleInterface* note = Child(bar, QAccessible::Notification);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(QAccessible::Name), "Input Error");
    QAccessibleInterface* left = bar->child(0);
    QAccessibleInterface* right = bar->child(1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // The error takes the place of the day and week in the right panel, while the left one keeps
    // the date. The name carries the changing text and the description says what the panel is for.
    EXPECT_EQ(left->text(QAccessible::Name), "1/3/2005");
    EXPECT_EQ(left->text(QAccessible::Description), "Selected date");
    EXPECT_EQ(right->text(QAccessible::Name), "Input Error");
    EXPECT_EQ(right->text(QAccessible::Description), "Day and week");
}

TEST_F(SpokenResults, TheWindowIsATitledFrame)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Miravel");
}

}  // namespace
