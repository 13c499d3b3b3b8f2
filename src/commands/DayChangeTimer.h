#pragma once
#include "commands/MainWindowPort.h"
#include "commands/TrayIconChoice.h"

#include <string>

struct ProgramState;

// Intervals of the day-change timer, in milliseconds.
inline constexpr int FirstTickInterval = 100;
inline constexpr int DayWatchInterval = 60000;
// Any interval up to this one asks for a refresh at the next tick.
inline constexpr int RefreshRequestLimit = 100;
// The interval the options dialog sets after a change of the icon style.
inline constexpr int RefreshRequestInterval = 20;

// The timer, the tray icon and the resource library as a tick sees them.
class DayChangePort {
public:
    virtual ~DayChangePort() = default;
    virtual int TimerInterval() const = 0;
    virtual void SetTimerInterval(int milliseconds) = 0;
    virtual bool ResourceLibraryPresent() const = 0;
    // The application's icon becomes the library's plain day picture, then
    // the tray shows the chosen icon with the tip.
    virtual void ShowDayIcons(const std::string& tip, int applicationIconNumber, const TrayIconSource& trayIcon) = 0;
};

// "Week " and the week number: the tray icon's tip.
std::string TrayTip(const std::string& weekNumberText);

// One tick of the timer. Without a refresh request it only compares today's
// date with the last refresh's; on a new date, or when asked, it moves the
// calendar to today, refreshes both status panels (the right one not while
// a span waits for its end) and remakes both icons. Without the resource library the icons and the tip stay as they
// are.
void DayWatchTick(ProgramState& state, MainWindowPort& window, DayChangePort& tray);
