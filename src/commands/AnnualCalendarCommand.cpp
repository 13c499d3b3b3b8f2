/*
 * Toggles the annual calendar window through its host, or creates and fills it on first use, and
 * sets state.AnnualWindowShown to match on each path.
 */
#include "commands/AnnualCalendarCommand.h"

#include "commands/AnnualCalendarRules.h"
#include "commands/MenuCaptions.h"
#include "datetools/ProgramState.h"

void AnnualCalendarCommand(ProgramState& state, DateTime mainDate, AnnualWindowHost& windows)
{
    if (AnnualWindowPort* window = windows.ExistingAnnualWindow()) {
        if (window->IsWindowVisible()) {
            window->HideWindow();
            state.AnnualWindowShown = false;
        } else {
            window->ShowWindow();
            state.AnnualWindowShown = true;
        }
        return;
    }
    windows.CreateAnnualWindow();
    // A main date in 2024 gives the number 2024 and the text "2024", which also leads the caption.
    const AnnualYear year = FirstAnnualYear(mainDate);
    windows.ShowAnnualYear(year.Year, year.Text, AnnualCaption(year.Text));
    windows.SetAnnualMenuCaption(MenuCaption::HideAnnualCalendar);
    state.AnnualWindowShown = true;
}
