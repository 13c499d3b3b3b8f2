#pragma once
#include "commands/AnnualWindowPort.h"
#include "commands/DayChangeTimer.h"
#include "commands/MainWindowPort.h"
#include "commands/OptionsHost.h"
#include "commands/TrayCommands.h"
#include "dialogs/SecondaryWindows.h"

#include <QAction>
#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>

#include <QTimer>
#include <QWidget>
#include <map>

#include <string>

class DateToolsHost;
struct ProgramState;
class TrayIcon;
class OwnerDrawnTrayMenu;
class StartWithDesktopAction;

// The main window's commands: the tray icon with its menu (TrayMenu), the
// window's context menu (WindowMenu), the day-change timer (DayWatchTimer) and the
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

    OwnerDrawnTrayMenu* TrayMenu = nullptr;  // the tray menu
    QAction* TraySendItem = nullptr;
    QAction* TrayAnnualItem = nullptr;
    QAction* AboutItem = nullptr;
    QAction* ExitItem = nullptr;

    // The window's context menu, made the first time it is asked for; its
    // commands are there from the start.
    QMenu* ContextMenu();
    QAction* WindowAnnualItem = nullptr;
    QAction* DayNumberItem = nullptr;
    QAction* WindowSendItem = nullptr;
    QAction* PrintItem = nullptr;
    QAction* SaveBitmapItem = nullptr;
    QAction* OptionsItem = nullptr;
    QAction* ImportHolidaysItem = nullptr;
    StartWithDesktopAction* AutostartItem = nullptr;

    QTimer* DayWatchTimer = nullptr;
    TrayIcon* Tray = nullptr;
    // The tray menu's commands as a plain menu for the tray's host to draw;
    // null until the tray icon is added.
    QMenu* HostTrayMenu = nullptr;

    // Hands the tray's host a plain menu of the tray menu's commands, in its
    // order and with its captions, to draw beside the icon. A status-notifier
    // item takes it (on X11 as on Wayland), and the right button then opens
    // no menu of the program's own; an XEmbed icon keeps the program's menu.
    // Done as the tray icon is added.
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
    void SetAnnualWindow(AnnualWindowPort* window) { MadeAnnualWindow = window; }
    AnnualWindowPort* AnnualWindowOrNull() const { return MadeAnnualWindow; }
    // The annual and the day-number window behind two of the commands.
    SecondaryWindows& Windows() { return SmallWindows; }

    // --- Handlers -----------------------------------------------------------
    void ToggleAnnualWindow();
    void ShowDayNumberWindow();
    void ShowOptions();
    void ImportHolidays();
    void TrayToggleWindow();
    void SendToTray();
    void Exit();
    void ShowAbout();
    void PrintMonth();
    void SaveMonthBitmap();
    void RefreshTrayCaptions();
    void RefreshWindowCaptions();
    enum class TrayButton { Left, Right, Middle };
    void TrayNotify(TrayButton button);
    void DayWatchTick();

    // Opens the menus at a point of the screen.
    void PopUpContextMenu(const QPoint& globalPos);
    void PopUpTrayMenu(const QPoint& globalPos);

protected:
    // The main and the annual window's shows and hides, for the captions.
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    QMenu* WindowMenu = nullptr;  // the window's context menu, once made
    QWidget& Window;
    MainWindowPort& Port;
    OptionsHost& Options;
    ProgramState& State;
    AnnualWindowPort* MadeAnnualWindow = nullptr;
    SecondaryWindows SmallWindows;
    bool NoTraySaid = false;
    int DayWatchMilliseconds = DayWatchInterval;
    // The window's and the tray's day pictures by their library number,
    // made once and handed to Qt again on later days: the window system's
    // side keeps what it drew of each icon Qt is given, so a new icon a day
    // grew the program a little every day, and a kept one costs once.
    std::map<int, QIcon> WindowIcons;
    std::map<int, QIcon> TrayIcons;
};
