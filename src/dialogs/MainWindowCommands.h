#pragma once
#include "commands/AnnualWindowPort.h"
#include "commands/DayChangeTimer.h"
#include "commands/MainWindowPort.h"
#include "commands/OptionsHost.h"
#include "commands/TrayCommands.h"
#include "dialogs/SecondaryWindows.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <string>

class DateToolsHost;
struct ProgramState;
class TTrayIcon;
class TTrayMenu;
class StartWithDesktopAction;

// The main window's commands: the tray icon with its menu (PopupMenu1), the
// window's context menu (PopupMenu2), the day-change timer (Timer1) and the
// handlers behind them. The main window owns it and meets it through
// MainWindowPort, and the options dialog through OptionsHost.
class MainWindowCommands : public QObject, private DayChangePort {
    Q_OBJECT
public:
    // The context menu opens on the window and on each of the given widgets.
    // The annual and day-number windows move the main window's calendar
    // through its date tools' side; the options dialog works on it through
    // its options side.
    MainWindowCommands(QWidget& window, MainWindowPort& port, DateToolsHost& dateTools, OptionsHost& options,
                       ProgramState& state, const QList<QWidget*>& contextMenuWidgets);
    ~MainWindowCommands() override;

    TTrayMenu* PopupMenu1 = nullptr;  // the tray menu
    QAction* SendToTray1 = nullptr;
    QAction* AnnualCalendar1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Exit1 = nullptr;

    // The window's context menu, made the first time it is asked for; its
    // commands are there from the start.
    QMenu* ContextMenu();
    QAction* GoOut1 = nullptr;
    QAction* DateCodetoDate1 = nullptr;
    QAction* SendToTray2 = nullptr;
    QAction* Print1 = nullptr;
    QAction* Bitmap1 = nullptr;
    QAction* Extra1 = nullptr;
    QAction* ImportHolidays1 = nullptr;
    StartWithDesktopAction* StartWithDesktop1 = nullptr;

    QTimer* Timer1 = nullptr;
    TTrayIcon* TrayIcon = nullptr;
    // The tray menu's commands as a plain menu for the tray's host to draw;
    // null while the program opens its own tray menu.
    QMenu* HostTrayMenu = nullptr;

    // Hands the tray's host a plain menu of the tray menu's commands, in its
    // order and with its captions, to draw beside the icon; the right button
    // then opens no menu of the program's own. Done at start where the
    // program cannot place its own menu beside the icon (Wayland).
    void HandTrayMenuToHost();
    // Start-up: the tray icon with the program's icon and the week's tip.
    void AddTrayIcon(const std::string& weekNumberText);
    // "/T": the window stays hidden, or is minimised where there is no tray.
    void StartInTray();
    // Close: the tray icon goes.
    void RemoveTrayIcon();
    // The next tick remakes the icons at once (the options dialog's way of
    // showing a new icon style).
    void RequestIconRefresh();
    // Before the settings are written: an open options dialog gives the
    // values it otherwise takes back only at its close.
    void TakeBackOpenDialogValues();
    // Watches for the day's change this often instead of every minute (a
    // test's clock).
    void WatchDayEvery(int milliseconds) { DayWatchMilliseconds = milliseconds; }

    // The annual calendar window once the Annual Calendar command has made
    // it; null before. The menus' captions and the tray commands follow it.
    void SetAnnualWindow(AnnualWindowPort* window) { AnnualWindow = window; }
    AnnualWindowPort* AnnualWindowOrNull() const { return AnnualWindow; }
    // The annual and the day-number window behind two of the commands.
    SecondaryWindows& Windows() { return SmallWindows; }

    // --- Handlers -----------------------------------------------------------
    void AnnualCalendar1Click();
    void DateCodetoDate1Click();
    void Extra1Click();
    void ImportHolidays1Click();
    void SendToTray1Click();
    void SendToTray2Click();
    void Exit1Click();
    void About1Click();
    void Print1Click();
    void Bitmap1Click();
    void PopupMenu1Popup();
    void PopupMenu2Popup();
    enum class TrayButton { Left, Right, Middle };
    void TrayNotify(TrayButton button);
    void Timer1Timer();

    // Opens the menus at a point of the screen.
    void PopUpContextMenu(const QPoint& globalPos);
    void PopUpTrayMenu(const QPoint& globalPos);

private:
    void CreateTrayMenu();
    // The context menu's commands, and the widgets it opens on.
    void CreateContextMenu(const QList<QWidget*>& contextMenuWidgets);
    void CreateTimer();
    // What the tray commands work on; a missing tray is told once.
    TrayCommandTargets Targets();

    // The timer and the icons as a tick sees them.
    int TimerInterval() const override;
    void SetTimerInterval(int milliseconds) override;
    bool ResourceLibraryPresent() const override;
    void ShowDayIcons(const std::string& tip, int applicationIconNumber, const TrayIconSource& trayIcon) override;

    QMenu* PopupMenu2 = nullptr;  // the window's context menu, once made
    QWidget& Window;
    MainWindowPort& Port;
    OptionsHost& Options;
    ProgramState& State;
    AnnualWindowPort* AnnualWindow = nullptr;
    SecondaryWindows SmallWindows;
    bool NoTraySaid = false;
    int DayWatchMilliseconds = DayWatchInterval;
};
