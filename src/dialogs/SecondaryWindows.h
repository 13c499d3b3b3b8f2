#pragma once
#include "commands/AnnualCalendarCommand.h"
#include "outside/PluginLibrary.h"

#include <QPointer>
#include <QStringList>

class DateToolsHost;
class QAction;
class QWidget;
class AnnualWindow;
class DayNumberWindow;
struct ProgramState;

// The main window's two smaller windows, the annual calendar and the
// day-number window, made by the first command that needs them and owned
// by the main window. The menus run their commands here; once made, the
// annual window is what the menus' captions and the tray commands follow.
class SecondaryWindows : public AnnualWindowHost {
public:
    SecondaryWindows(ProgramState& state, DateToolsHost& host, QWidget& mainWindow,
                     QStringList libraryFolders = PluginFolders());

    // "Annual Calendar" of either menu; the context menu's item, when given,
    // reads "Hide Annual Calendar" once the window is made.
    void AnnualCalendarCommand(QAction* contextMenuItem);
    // "Day of Year": the day-number window, filled from the main calendar.
    void DayOfYearCommand();

    // None until made.
    AnnualWindow* MadeAnnualWindow() const;
    DayNumberWindow* MadeDayNumberWindow() const;

private:
    AnnualWindowPort* ExistingAnnualWindow() const override;
    void CreateAnnualWindow() override;
    void ShowAnnualYear(int32_t year, const std::string& yearText, const std::string& caption) override;
    void SetAnnualMenuCaption(const std::string& caption) override;

    ProgramState& State;
    DateToolsHost& Host;
    QWidget& MainWindow;
    QStringList LibraryFolders;
    // The main window deletes them with itself.
    QPointer<AnnualWindow> Annual;
    QPointer<DayNumberWindow> DayNumber;
    QAction* ContextMenuItem = nullptr;  // while the command runs
};
