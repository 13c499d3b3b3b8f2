#pragma once
#include "commands/MainWindowPort.h"
#include "commands/OptionsHost.h"
#include "datetools/DateTools.h"
#include "datetools/DateToolsHost.h"
#include "datetools/ProgramState.h"
#include "monthcal/qt/CalendarView.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <optional>

class MainWindowCommands;
class OuterWidth;
class StatusBar;

// The main window: the month grid, the status bar and the input row. It is
// the window the date tools work on; its menus, tray icon and timer live in
// Commands.
class MainWindow : public QWidget, public DateToolsHost, public MainWindowPort, public OptionsHost {
    Q_OBJECT
public:
    explicit MainWindow(ProgramState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's design values.
    static constexpr int DesignLeft = 47;
    static constexpr int DesignTop = 373;
    static constexpr int DesignClientWidth = 250;
    static constexpr int DesignClientHeight = 200;
    static constexpr int MinimumOuterWidth = 228;

    // The controls.
    MonthCalendarView* MonthView = nullptr;
    StatusBar* Status = nullptr;
    QLineEdit* CommandBox = nullptr;
    QPushButton* UnitButton = nullptr;
    QPushButton* GoButton = nullptr;
    QPushButton* SpanButton = nullptr;
    // The tray icon, both pop-up menus (TrayMenu, WindowMenu), DayWatchTimer and
    // the commands behind them.
    MainWindowCommands* Commands = nullptr;

    // Closes the window as a click on its close button would, but where
    // nobody may be there to answer: a failed save is reported on standard
    // error and the window closes all the same.
    void CloseUnattended();
    // Writes the settings file now, the window staying as it is (the
    // desktop session ends); a failure goes to standard error.
    void WriteSettingsUnattended();

    // States the calendar's date in the left status panel, in the chosen form.
    void UpdateStatusDate() override;
    void UpdateDayWeekPanel() override;

    // The window as the date tools see it.
    DateTime GetDate() const override;
    void SetDate(DateTime date) override;
    void SetSelectionStart(DateTime date) override;
    void SetMonth(int month) override;
    void SetFirstDayOfWeek(FirstDayOfWeek firstDay) override;
    void FocusCalendar() override;
    std::string FormatDayWeekPanel(const std::string& dayOfYearText, const std::string& weekNumberText) const override;
    void SetLeftPanelText(const std::string& text) override;
    void SetLeftPanelWidth(int width) override;
    void SetRightPanelText(const std::string& text) override;
    bool RightPanelHolds(const std::string& text) const override;
    void SetStatusBarHint(const std::string& hint) override;
    std::string InputText() const override;
    void SetInputText(const std::string& text) override;
    bool InputHasFocus() const override;
    void FocusInput() override;
    void SelectAllInput() override;
    void SetUnitButtonCaption(const std::string& caption) override;
    void PopUpMonthSelectorAtCursor() override;
    HoursProjection ProjectHours(double hours, double hoursPerDay, double hoursDone) override;

    // The window as its commands see it.
    bool IsWindowVisible() const override;
    void ShowWindow() override;
    void HideWindow() override;
    void MinimizeWindow() override;
    void RestoreWindow() override;
    void BringWindowToFront() override;
    void CloseWindow() override;

    // The window as the options dialog sees it.
    MonthCalendar& MainCalendar() override;
    void SetGoButtonItalic(bool italic) override;
    void RefreshTrayIcon() override;

signals:
    // The close went through: the program ends.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's key preview: keys reach the date tools before the
    // focused control.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void CreateMenus();
    // The month menu of the calendar's caption, made when first asked for.
    QMenu* MonthSelectorMenu();
    QMenu* MonthSelector = nullptr;
    void ConnectDateTools();
    // Returns true when the key press is consumed.
    bool PreviewKey(QWidget* receiver, QKeyEvent& event);
    void Initialise();
    void Shown();
    void Resized();
    // Returns false when the close must be abandoned.
    bool SaveBeforeClose();
    // Writes the settings file; a failure raises.
    void WriteSettings();
    void Release();
    void ApplyWeekColumn();
    void ReadSettingsFile();
    // A saved place on no screen (a monitor since removed) gives way to the
    // design place, and any place is then moved so that the whole window
    // lies on the screen's available area (a small screen, a large scale),
    // so the window never opens where nobody can see it.
    void KeepOnSomeScreen();
    // The window is shown somewhere else than the stored place: that place
    // is written back unless the user moves the window.
    void ShowInsteadOfStoredPlace(QPoint stored);
    void StatusDoubleClicked();
    void SetOuterWidth(int outerWidth);

    ProgramState& State;
    DateTools Tools;
    // The settings file of this run, chosen once at start: a file that
    // turns up in the current folder later does not move the settings.
    QString SettingsFile;
    // The stored place the window is not shown at, kept for the next start,
    // and where it is shown instead.
    std::optional<QPoint> StoredPlaceOffScreen;
    QPoint ShownInstead;
    bool ShownBefore = false;
    // The place the settings file gave (or the design place without one),
    // written back where the platform does not say where the window is.
    QPoint PlaceAsRead;
    OuterWidth* KeptOuterWidth = nullptr;
    bool Unattended = false;
};
