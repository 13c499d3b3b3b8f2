/*
 * Runs the options command as the program does, with a modal dialog that blocks until it closes,
 * and checks what reaches the calendar and the settings afterwards. The steps for the dialog are
 * queued first and run from its own event loop.
 */
#include "dialogs/OptionsDialogFixture.h"

#include "dialogs/OptionsCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace {

// Runs steps inside the modal dialog once it is up.
void WhenTheDialogRuns(const std::function<void(OptionsDialog&)>& steps)
{
    // Must be called before RunOptionsCommand(), which blocks. The zero timer fires once the
    // dialog's event loop turns, and the steps are copied into it because this function has
    // returned by then.
    QTimer::singleShot(0, [steps] {
        auto* dialog = qobject_cast<OptionsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        steps(*dialog);
    });
}

TEST_F(OptionsDialogTest, TheCommandAppliesFirstDayAndWeekColumnAfterTheDialogCloses)
{
    QWidget owner;
    MonthCalendar& calendar = Host.Calendar;
    calendar.SetFirstDayOfWeek(FirstDayOfWeek::Sunday);
    // The date label is switched off to show that the command changes the week column's option and
    // leaves the others as they were.
    calendar.SetOptions(calendar.Options().With(coShowWeeks).Without(coShowDateLabel));
    QPointer<OptionsDialog> seen;

    WhenTheDialogRuns([&](OptionsDialog& dialog) {
        // A QPointer turns null when its object is destroyed, which shows after the command that
        // the dialog is gone.
        seen = &dialog;
        EXPECT_EQ(dialog.parentWidget(), &owner);
        dialog.ShowWeekNumbersBox->click();
        dialog.MondayFirstButton->click();
        // Nothing reaches the calendar while the dialog is open.
        EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Sunday);
        EXPECT_TRUE(calendar.Options().Has(coShowWeeks));
        Click(dialog.DoneButton);
    });
    RunOptionsCommand(&owner, State, Host, &Pickers);

    EXPECT_TRUE(seen.isNull()) << "the dialog is freed when it closes";
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Monday);
    EXPECT_FALSE(calendar.Options().Has(coShowWeeks));
    EXPECT_FALSE(calendar.Options().Has(coShowDateLabel));
    EXPECT_EQ(State.Settings.FirstDay, 2);
    EXPECT_FALSE(State.Settings.ShowWeekNumbers);

    // The second run reverses both choices and leaves by close() instead of Done, which must apply
    // them just the same.
    WhenTheDialogRuns([](OptionsDialog& dialog) {
        dialog.ShowWeekNumbersBox->click();
        dialog.SundayFirstButton->click();
        dialog.close();
    });
    RunOptionsCommand(&owner, State, Host, &Pickers);
    EXPECT_EQ(calendar.FirstWeekday(), FirstDayOfWeek::Sunday);
    EXPECT_TRUE(calendar.Options().Has(coShowWeeks));
}

}  // namespace
