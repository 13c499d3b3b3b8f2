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
    // The shared day and week texts belong to the calendar's date; the tip
    // gets a week text of its own.
    std::string dayOfYearText;
    std::string weekNumberText;
    DayAndWeekText(today, WeekMode(state.Settings), dayOfYearText, weekNumberText);

    // The whole date: a clock put on by a month to the same day of the
    // month (a long suspend, a corrected clock) is a change of day too.
    if (tray.TimerInterval() > RefreshRequestLimit && today == state.LastIconDate)
        return;
    tray.SetTimerInterval(DayWatchInterval);
    window.SetDate(today);
    window.UpdateStatusDate();
    // The right panel follows, unless it holds a span's question.
    if (!state.SpanSelecting)
        window.UpdateDayWeekPanel();
    if (tray.ResourceLibraryPresent()) {
        tray.ShowDayIcons(TrayTip(weekNumberText), ApplicationIconNumber(today),
                          ChooseTrayIcon(today, state.Settings.IconStyleOffset, state.Settings.UserIconFolderPath));
    }
    state.LastIconDate = today;
}
