#include "commands/DayChangeTimer.h"

#include "date/Clock.h"
#include "date/WeekNumbering.h"
#include "datetools/ProgramState.h"

std::string TrayTip(const std::string& weekNumberText)
{
    return "Week " + weekNumberText;
}

void DayWatchTick(ProgramState& state, MainWindowPort& window, DayChangePort& tray)
{
    const DateTime today = Today();
    const int day = BreakDate(today).Day;
    // The shared day and week texts belong to the calendar's date; the tip
    // gets a week text of its own.
    std::string dayOfYearText;
    std::string weekNumberText;
    DayAndWeekText(today, WeekMode(state.Settings), dayOfYearText, weekNumberText);

    if (tray.TimerInterval() > RefreshRequestLimit && day == state.LastIconDay)
        return;
    tray.SetTimerInterval(DayWatchInterval);
    window.SetDate(today);
    window.UpdateStatusDate();
    if (tray.ResourceLibraryPresent()) {
        tray.ShowDayIcons(TrayTip(weekNumberText), ApplicationIconNumber(today),
                          ChooseTrayIcon(today, state.Settings.IconStyleOffset, state.Settings.UserIconFolderPath));
    }
    state.LastIconDay = day;
}
