#pragma once
#include "monthcal/MonthCalendar.h"

// The main window as the options dialog sees it: the month calendar whose
// colours, fonts, first day and week column it sets, the left status
// panel, the "Go!" button's italic cue and the tray icon. The main window's
// side implements it; tests stand in for it.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;

    virtual MonthCalendar& MainCalendar() = 0;
    // States the calendar's date in the left panel in the chosen form.
    virtual void UpdateStatusDate() = 0;
    // "Go!" is italic while stepping skips excluded days; its other styles stay.
    virtual void SetGoButtonItalic(bool italic) = 0;
    // Has the tray icon drawn again in the current style at once.
    virtual void RefreshTrayIcon() = 0;
};
