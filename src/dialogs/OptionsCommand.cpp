#include "dialogs/OptionsCommand.h"

#include "commands/CalendarOptionsApply.h"
#include "dialogs/OptionsDialog.h"
#include "platform/qt/OwnerModal.h"

#include <QPointer>

void RunOptionsCommand(QWidget* owner, ProgramState& state, OptionsHost& host, OptionsPickers* pickers)
{
    // Made for this showing and freed when it closes. Held by a guarded
    // pointer: should the owner go while the dialog runs, it takes the
    // dialog with it.
    QPointer<OptionsDialog> dialog = new OptionsDialog(state, host, pickers, owner);
    ExecOwnerModal(*dialog);
    if (dialog.isNull())
        return;
    delete dialog.data();
    ApplyOptionsToCalendar(state.Settings, host.MainCalendar());
}

void TakeBackOpenOptions(QWidget& owner)
{
    for (OptionsDialog* dialog : owner.findChildren<OptionsDialog*>(Qt::FindDirectChildrenOnly))
        dialog->TakeBackValues();
}
