/*
 * Gives the command tests two in-memory windows that implement the window ports. An operation
 * updates a public field where there is state to keep and appends a short name to Calls, so a test
 * can compare both the final state and the order of steps. Tests set the fields beforehand to
 * choose the starting state. The const queries read them and leave no entry in Calls, which keeps
 * growing because nothing here clears it.
 */
#pragma once
#include "commands/AnnualWindowPort.h"
#include "commands/MainWindowPort.h"

#include <string>
#include <vector>

// Stands in for the main window: records every operation by name, in order,
// and keeps the visibility and the calendar's date the operations leave.
class FakeMainWindow : public MainWindowPort {
public:
    bool Visible = true;
    bool Minimized = false;
    DateTime Date = 0;
    // Holds the last text set in full, even when it is longer than RightPanelRoom.
    std::string RightPanel;
    // How many characters the right panel shows whole.
    size_t RightPanelRoom = 40;
    std::vector<std::string> Calls;

    bool IsWindowVisible() const override { return Visible; }
    void ShowWindow() override
    {
        Visible = true;
        Calls.push_back("Show");
    }
    void HideWindow() override
    {
        Visible = false;
        Calls.push_back("Hide");
    }
    void MinimizeWindow() override
    {
        // Visible is left alone, so the window can be minimized and visible at once.
        Minimized = true;
        Calls.push_back("Minimize");
    }
    void RestoreWindow() override
    {
        Minimized = false;
        Calls.push_back("Restore");
    }
    void BringWindowToFront() override { Calls.push_back("Front"); }
    DateTime GetDate() const override { return Date; }
    void SetDate(DateTime date) override
    {
        Date = date;
        Calls.push_back("SetDate");
    }
    void UpdateStatusDate() override { Calls.push_back("UpdateStatusDate"); }
    void UpdateDayWeekPanel() override { Calls.push_back("UpdateDayWeekPanel"); }
    void SetRightPanelText(const std::string& text) override
    {
        RightPanel = text;
        Calls.push_back("SetRightPanelText");
    }
    // The limit is inclusive and counts bytes: with a room of 40, a 40-byte text fits and a
    // 41-byte one does not.
    bool RightPanelHolds(const std::string& text) const override { return text.size() <= RightPanelRoom; }
    void CloseWindow() override { Calls.push_back("Close"); }
};

class FakeAnnualWindow : public AnnualWindowPort {
public:
    bool Visible = false;
    std::vector<std::string> Calls;

    bool IsWindowVisible() const override { return Visible; }
    void ShowWindow() override
    {
        Visible = true;
        Calls.push_back("Show");
    }
    void HideWindow() override
    {
        Visible = false;
        Calls.push_back("Hide");
    }
};
