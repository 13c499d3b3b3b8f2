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
// menu. Each handler is named for what the user did or what it does.
class DateTools {
public:
    DateTools(ProgramState& state, DateToolsHost& host);

    // --- Stepping and the input row --------------------------------------
    // Moves the calendar's date by n days (over excluded days when
    // stepping skips them), selects it, refreshes both status panels and
    // empties the input box. StepDays(0) is the refresh.
    void StepDays(long double n);
    void ToggleStepUnit();
    void RunCommand();
    // Enter runs the command, Escape refreshes; both are consumed.
    void CommandBoxKey(char& key);

    // --- The input box's commands ----------------------------------------
    void ProcessInput();

    // --- Spans ------------------------------------------------------------
    // The start of a span, or its end when a start is waiting.
    void MeasureSpan(DateTime date);
    void StartSpan();
    void BeginSpanSelection();
    void WindowPressed(MouseButtons held);

    // --- Navigation -------------------------------------------------------
    void CalendarClicked();
    void CalendarDoubleClicked();
    void CharacterTyped(char& key);
    void KeyDown(VirtualKey& key);
    // Both return true: the wheel message counts as handled.
    bool WheelUp();
    bool WheelDown();
    // A turn of the wheel in eighths of a degree: one month per whole notch.
    void MouseWheelTurned(int angleDelta);
    void CaptionClicked();
    void MonthChosen(int month);

    // Day and week texts of the calendar's date, then both panels.
    void StatusRefresh();

private:
    void RefreshFor(DateTime date);
    void OffsetForm(const std::string& text);
    void SettingsForm(const std::string& text);
    void ProjectionForm(const std::string& text);
    void YearForm(const std::string& text);
    long double CountSpanDays(DateTime start, DateTime end);
    void MoveMonth(int months);

    ProgramState& State;
    DateToolsHost& Host;
    WheelNotches Wheel;
};
