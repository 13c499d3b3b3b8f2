#pragma once
#include "commands/AnnualCalendarRules.h"
#include "commands/AnnualWindowPort.h"
#include "outside/PluginLibrary.h"
#include "yearcal/qt/YearCalWidget.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>

class DateToolsHost;
struct ProgramState;

// The annual calendar: a whole year in the year control, stepped with "<"
// and ">" or typed into the year box, over the picture strip of the
// resource library. Its pop-up menu links clicks to the main calendar.
// Closing it only hides it.
class AnnualWindow : public QWidget, public AnnualWindowPort {
    Q_OBJECT
public:
    // The window's design values. Its size follows the year control, whose
    // size follows its face, so no month is ever cut off.
    static constexpr int DesignLeft = 132;
    static constexpr int DesignTop = 112;
    static constexpr int DesignClientWidth = 426;
    static constexpr int DesignClientHeight = 484;

    // The strip picture comes from the resource library in those folders.
    AnnualWindow(ProgramState& state, DateToolsHost& mainWindow, QWidget* owner,
                 const QStringList& libraryFolders = PluginFolders());

    // The controls.
    YearCalWidget* YearView = nullptr;
    QLabel* StripPicture = nullptr;
    QPushButton* PreviousYearButton = nullptr;
    QLineEdit* YearBox = nullptr;
    QPushButton* NextYearButton = nullptr;
    QMenu* LinkMenu = nullptr;
    QAction* LinkItem = nullptr;

    // Shows a year: the year control's year, the year box and the caption.
    void ShowYear(int32_t year, const std::string& yearText, const std::string& caption);

    // The window as the menus and the tray see it.
    bool IsWindowVisible() const override;
    void ShowWindow() override;
    void HideWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    void Initialise(const QStringList& libraryFolders);
    void Shown();
    void Closing();
    void ShowPreviousYear();
    void ShowNextYear();
    void StepYearBy(int step);
    void ShowTypedYear();
    void ToggleLink();
    // Puts the strip and its controls under the year control, centred, and
    // sizes the window to hold both.
    void ArrangeUnderYearCal();

    ProgramState& State;
    AnnualCalendarClicks Clicks;
};
