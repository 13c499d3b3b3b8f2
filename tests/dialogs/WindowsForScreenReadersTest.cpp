/*
 * Checks what a screen reader would be told about the program's windows and painted buttons, by
 * asking Qt for each widget's accessible interface and comparing its role, name and state. The
 * window tests open the secondary windows through their commands, using the fixture's two helpers,
 * which wait until the window is exposed and return it. The button test opens the options dialog
 * instead and follows two buttons through a key press.
 */
#include "DialogsFixture.h"
#include "OptionsDialogFixture.h"

#include "dialogs/ImageButton.h"

#include <QAccessible>
#include <QAction>
#include <QShortcut>

namespace {

class WindowsForScreenReaders : public DialogsTest {
protected:
    // Runs the menu command and then fetches the window it made. The checks are EXPECT because a
    // fatal ASSERT compiles only in a function returning void, and this one returns a reference.
    AnnualWindow& Annual()
    {
        Windows->AnnualCalendarCommand(&ContextItem);
        AnnualWindow* window = Windows->MadeAnnualWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    DayNumberWindow& DayNumber()
    {
        Windows->DayOfYearCommand();
        DayNumberWindow* window = Windows->MadeDayNumberWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    QAction ContextItem{QStringLiteral("Annual Calendar")};
};

// Each window reads as a frame titled as it is shown, and its boxes by name.
TEST_F(WindowsForScreenReaders, TheWindowsAreTitledFramesWithNamedBoxes)
{
    AnnualWindow& annual = Annual();
    DayNumberWindow& days = DayNumber();
    struct Case {
        QWidget* window;
        QString title;
    };
    // Titles are compared whole, so the annual window has to open on the year 2005.
    const Case cases[] = {{Form.get(), QStringLiteral("Miravel")},
                          {&annual, QStringLiteral("2005 Annual Calendar")},
                          {&days, QStringLiteral("Day No. to Date")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.window);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Window);
        EXPECT_EQ(face->text(QAccessible::Name), c.title);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(days.DayOfYearBox)->text(QAccessible::Name), "Day of the year");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(days.YearBox)->text(QAccessible::Name), "Year");
}

TEST_F(WindowsForScreenReaders, EscapeClosesTheAnnualAndDayNumberWindows)
{
    // The offscreen platform activates no secondary window, so the test
    // fires the window's Escape shortcut; the end-to-end test presses it.
    for (QWidget* window : {static_cast<QWidget*>(&Annual()), static_cast<QWidget*>(&DayNumber())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        // Stays null when no shortcut below the window is bound to Escape, which the ASSERT
        // catches before the pointer is used.
        QShortcut* escape = nullptr;
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(Qt::Key_Escape))
                escape = shortcut;
        ASSERT_NE(escape, nullptr);
        // With this context the key works whichever child of the window has the focus.
        EXPECT_EQ(escape->context(), Qt::WindowShortcut);
        // Slots connected directly run inside the emit, so the window must already be hidden on
        // the next line, with no event loop turn between.
        emit escape->activated();
        EXPECT_FALSE(window->isVisible());
    }
}

class ToggleButtons : public OptionsDialogTest {};

// Sat and Sun are toggle buttons, checked while their day is excluded; the
// other painted buttons only show a press.
TEST_F(ToggleButtons, SatAndSunReadAsCheckedWhileTheirDayIsExcluded)
{
    OptionsDialog& dialog = Open();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Both days start out excluded, so each button begins checked and a single press must clear
    // it.
    for (ImageButton* button : {dialog.SaturdayButton, dialog.SundayButton}) {
        SCOPED_TRACE(button->Caption());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::CheckBox);
        EXPECT_TRUE(face->state().checkable);
        EXPECT_TRUE(face->state().checked);
        // Checked must not be reported as held down; the two states are separate.
        EXPECT_FALSE(face->state().pressed);
        button->PressByKeyboard();
        // Lets events queued by the press run before the state is read again.
        QApplication::processEvents();
        EXPECT_FALSE(face->state().checked);
        EXPECT_TRUE(face->state().checkable);
    }
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(dialog.AddDateButton);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->role(), QAccessible::Button);
    EXPECT_FALSE(add->state().checkable);
}

}  // namespace
