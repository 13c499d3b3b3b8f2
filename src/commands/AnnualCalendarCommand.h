#pragma once
#include "commands/AnnualWindowPort.h"
#include "date/DateTime.h"

#include <cstdint>
#include <string>

struct ProgramState;

// The annual window and the context menu's item as the Annual Calendar
// command works on them. The window does not exist until the first command
// makes it; from then on it is hidden and shown.
class AnnualWindowHost {
public:
    virtual ~AnnualWindowHost() = default;

    // The window, or null before it is made.
    virtual AnnualWindowPort* ExistingAnnualWindow() const = 0;
    // Makes the window, owned by the main window, and shows it.
    virtual void CreateAnnualWindow() = 0;
    // The year control's year, the year box's text and the caption.
    virtual void ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption) = 0;
    // The caption of the context menu's Annual Calendar item.
    virtual void SetAnnualMenuCaption(const std::string& caption) = 0;
};

// The Annual Calendar command of both menus: hides a visible window, shows
// a hidden one with the year it was left at, and the first time makes it
// showing the year of the main calendar's date. The span measurement is not
// touched: a span waiting for its end keeps its start.
void AnnualCalendarCommand(ProgramState& state, DateTime mainDate, AnnualWindowHost& windows);
