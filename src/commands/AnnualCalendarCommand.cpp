#include "commands/AnnualCalendarCommand.h"

#include "commands/AnnualCalendarRules.h"
#include "settings/ProgramState.h"

void AnnualCalendarCommand(ProgramState& state, TDateTime mainDate, AnnualWindowHost& windows)
{
    if (windows.AnnualWindowExists() && windows.AnnualWindowVisible()) {
        windows.HideAnnualWindow();
        state.AnnualWindowShown = false;
        return;
    }
    if (windows.AnnualWindowExists()) {
        windows.ShowAnnualWindow();
        state.AnnualWindowShown = true;
        return;
    }
    windows.CreateAnnualWindow();
    const AnnualYear year = FirstAnnualYear(mainDate);
    windows.ShowAnnualYear(year.Year, year.Text, AnnualCaption(year.Text));
    windows.SetAnnualMenuCaption(HideAnnualMenuCaption);
    state.AnnualWindowShown = true;
}
