#pragma once
#include "date/DateTime.h"
#include "datetools/DateToolsHost.h"
#include "datetools/Keys.h"
#include "datetools/WheelNotches.h"

#include <string>

struct ProgramState;

// The caption of the unit button for a unit setting: "Weeks" or "Days".
const std::string& UnitButtonCaption(bool weekButton);

// The date tools of the main window: stepping the date, the input box's
// commands, span measurement and the navigation by keys, wheel and month
// menu. The handlers bear the names of the window events that call them.
class DateTools {
public:
    DateTools(ProgramState& state, DateToolsHost& host);

    // --- Stepping and the input row --------------------------------------
    // Moves the calendar's date by n days (over excluded days when
    // stepping skips them), selects it, refreshes both status panels and
    // empties the input box. StepDays(0) is the refresh.
    void StepDays(long double n);
    void Button1Click();
    void Button2Click();
    // Enter runs the command, Escape refreshes; both are consumed.
    void Edit1KeyPress(char& key);

    // --- The input box's commands ----------------------------------------
    void ProcessInput();

    // --- Spans ------------------------------------------------------------
    // The start of a span, or its end when a start is waiting.
    void MeasureSpan(TDateTime date);
    void Button3Click();
    void BeginSpanSelection();
    void FormMouseDown(MouseButtons held);

    // --- Navigation -------------------------------------------------------
    void MonthCalendar1Click();
    void MonthCalendar1DblClick();
    void MonthCalendar1KeyPress(char& key);
    void MonthCalendar1KeyDown(VirtualKey& key);
    // Both return true: the wheel message counts as handled.
    bool FormMouseWheelUp();
    bool FormMouseWheelDown();
    // A turn of the wheel in eighths of a degree: one month per whole notch.
    void MouseWheelTurned(int angleDelta);
    void MonthCalendar1HeaderClick();
    void January1Click(int tag);

    // Day and week texts of the calendar's date, then both panels.
    void StatusRefresh();

private:
    void RefreshFor(TDateTime date);
    void OffsetForm(const std::string& text);
    void SettingsForm(const std::string& text);
    void ProjectionForm(const std::string& text);
    void YearForm(const std::string& text);
    long double CountSpanDays(TDateTime start, TDateTime end);
    void MoveMonth(int months);

    ProgramState& State;
    DateToolsHost& Host;
    WheelNotches Wheel;
};
