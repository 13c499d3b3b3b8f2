#include "dialogs/MainWindowCommands.h"

#include "commands/MenuCaptions.h"
#include "date/Clock.h"
#include "date/DateText.h"
#include "dialogs/AnnualWindow.h"
#include "dialogs/DayNumberWindow.h"
#include "dialogs/HolidayImportDialog.h"
#include "dialogs/OptionsCommand.h"
#include "dialogs/ProgramIcon.h"
#include "dialogs/StartWithDesktop.h"
#include "dialogs/TrayHostPoint.h"
#include "dialogs/TrayIcon.h"
#include "dialogs/TrayMenu.h"
#include "outside/ResourceLibrary.h"
#include "outside/UtilityLibrary.h"
#include "platform/DisplayPlatform.h"
#include "platform/FreedMemory.h"
#include "platform/StartupTrace.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/IconPictures.h"
#include "settings/ProgramState.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QPixmapCache>

#include <cstdio>
#include <optional>

namespace {

QString Caption(const char* text)
{
    return QString::fromLatin1(text);
}

void SetCaption(QAction* item, const std::string& caption)
{
    item->setText(QString::fromStdString(caption));
}

}  // namespace

MainWindowCommands::MainWindowCommands(QWidget& window, MainWindowPort& port, DateToolsHost& dateTools,
                                       OptionsHost& options, ProgramState& state,
                                       const QList<QWidget*>& contextMenuWidgets)
    : QObject(&window)
    , Window(window)
    , Port(port)
    , Options(options)
    , State(state)
    , SmallWindows(state, dateTools, window)
{
    QApplication::setWindowIcon(ProgramIcon());
    CreateTrayMenu();
    CreateContextMenu(contextMenuWidgets);
    CreateTimer();
    TrayIcon = new TTrayIcon(this);
    connect(TrayIcon, &TTrayIcon::LeftButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Left); }));
    connect(TrayIcon, &TTrayIcon::RightButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Right); }));
    connect(TrayIcon, &TTrayIcon::MiddleButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Middle); }));
    if (TrayHostDrawsMenu(QGuiApplication::platformName().toStdString()))
        HandTrayMenuToHost();
}

MainWindowCommands::~MainWindowCommands()
{
    // The tray menu is a window of its own; it goes with the commands.
    delete PopupMenu1;
}

void MainWindowCommands::CreateTrayMenu()
{
    PopupMenu1 = new TTrayMenu();
    SendToTray1 = PopupMenu1->AddItem(Caption(MenuCaption::SendToTrayDesign));
    AnnualCalendar1 = PopupMenu1->AddItem(Caption(MenuCaption::AnnualCalendar));
    PopupMenu1->AddSeparator();  // N2
    About1 = PopupMenu1->AddItem(Caption(MenuCaption::About));
    PopupMenu1->AddSeparator();  // N1
    Exit1 = PopupMenu1->AddItem(Caption(MenuCaption::Exit));
    PopupMenu1->SetMeasureItem(AnnualCalendar1);
    SendToTray1->setObjectName(QStringLiteral("SendToTray1"));
    AnnualCalendar1->setObjectName(QStringLiteral("AnnualCalendar1"));
    About1->setObjectName(QStringLiteral("About1"));
    Exit1->setObjectName(QStringLiteral("Exit1"));

    connect(PopupMenu1, &TTrayMenu::AboutToShow, this, Guarded(&Window, [this] { PopupMenu1Popup(); }));
    connect(SendToTray1, &QAction::triggered, this, Guarded(&Window, [this] { SendToTray1Click(); }));
    connect(AnnualCalendar1, &QAction::triggered, this, Guarded(&Window, [this] { AnnualCalendar1Click(); }));
    connect(About1, &QAction::triggered, this, Guarded(&Window, [this] { About1Click(); }));
    connect(Exit1, &QAction::triggered, this, Guarded(&Window, [this] { Exit1Click(); }));
}

void MainWindowCommands::HandTrayMenuToHost()
{
    if (HostTrayMenu != nullptr)
        return;
    HostTrayMenu = new QMenu(&Window);
    // The same actions: a caption set for one menu shows in both, and a
    // click in either runs the same handler.
    for (int index = 0; index < PopupMenu1->ItemCount(); ++index) {
        if (QAction* item = PopupMenu1->ItemAction(index))
            HostTrayMenu->addAction(item);
        else
            HostTrayMenu->addSeparator();
    }
    connect(HostTrayMenu, &QMenu::aboutToShow, this, Guarded(&Window, [this] { PopupMenu1Popup(); }));
    TrayIcon->SetHostMenu(HostTrayMenu);
}

void MainWindowCommands::CreateContextMenu(const QList<QWidget*>& contextMenuWidgets)
{
    const auto item = [this](const char* caption, const char* name) {
        auto* action = new QAction(Caption(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    GoOut1 = item(MenuCaption::AnnualCalendar, "GoOut1");
    DateCodetoDate1 = item(MenuCaption::DayOfYear, "DateCodetoDate1");
    DateCodetoDate1->setToolTip(Caption(MenuCaption::DayOfYearHint));
    SendToTray2 = item(MenuCaption::SendToTrayDesign, "SendToTray2");
    Print1 = item(MenuCaption::Print, "Print1");
    Bitmap1 = item(MenuCaption::Bitmap, "Bitmap1");
    Extra1 = item(MenuCaption::Options, "Extra1");
    ImportHolidays1 = item(MenuCaption::ImportHolidays, "ImportHolidays1");

    connect(GoOut1, &QAction::triggered, this, Guarded(&Window, [this] { AnnualCalendar1Click(); }));
    connect(DateCodetoDate1, &QAction::triggered, this, Guarded(&Window, [this] { DateCodetoDate1Click(); }));
    connect(SendToTray2, &QAction::triggered, this, Guarded(&Window, [this] { SendToTray2Click(); }));
    connect(Print1, &QAction::triggered, this, Guarded(&Window, [this] { Print1Click(); }));
    connect(Bitmap1, &QAction::triggered, this, Guarded(&Window, [this] { Bitmap1Click(); }));
    connect(Extra1, &QAction::triggered, this, Guarded(&Window, [this] { Extra1Click(); }));
    connect(ImportHolidays1, &QAction::triggered, this, Guarded(&Window, [this] { ImportHolidays1Click(); }));

    QList<QWidget*> hosts = contextMenuWidgets;
    hosts.prepend(&Window);
    for (QWidget* host : hosts) {
        host->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(host, &QWidget::customContextMenuRequested, this,
                [this, host](const QPoint& pos) { PopUpContextMenu(host->mapToGlobal(pos)); });
    }
}

QMenu* MainWindowCommands::ContextMenu()
{
    // Made when first asked for: most days the menu never opens, and a
    // start without it runs none of the menus' code.
    if (PopupMenu2 != nullptr)
        return PopupMenu2;
    PopupMenu2 = new QMenu(&Window);
    PopupMenu2->addActions({GoOut1, DateCodetoDate1, SendToTray2});
    PopupMenu2->setToolTipsVisible(true);
    PopupMenu2->addSeparator();  // N4
    PopupMenu2->addActions({Print1, Bitmap1});
    PopupMenu2->addSeparator();  // N3
    PopupMenu2->addActions({Extra1, ImportHolidays1});
    PopupMenu2->addSeparator();
    StartWithDesktop1 = AddStartWithDesktopItem(*PopupMenu2, &Window);
    StartWithDesktop1->setObjectName(QStringLiteral("StartWithDesktop1"));
    connect(PopupMenu2, &QMenu::aboutToShow, this, Guarded(&Window, [this] { PopupMenu2Popup(); }));
    return PopupMenu2;
}

void MainWindowCommands::CreateTimer()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(FirstTickInterval);
    connect(Timer1, &QTimer::timeout, this, Guarded(&Window, [this] { Timer1Timer(); }));
    Timer1->start();
}

void MainWindowCommands::AddTrayIcon(const std::string& weekNumberText)
{
    TrayIcon->Tip = QString::fromStdString(TrayTip(weekNumberText));
    TrayIcon->Icon = QApplication::windowIcon();
    TrayIcon->Add();
}

void MainWindowCommands::RemoveTrayIcon()
{
    TrayIcon->Delete();
}

void MainWindowCommands::StartInTray()
{
    if (Targets().TrayAvailable)
        return;
    Port.MinimizeWindow();
}

void MainWindowCommands::RequestIconRefresh()
{
    Timer1->setInterval(RefreshRequestInterval);
}

void MainWindowCommands::TakeBackOpenDialogValues()
{
    TakeBackOpenOptions(Window);
}

TrayCommandTargets MainWindowCommands::Targets()
{
    const bool trayAvailable = TTrayIcon::TrayAvailable();
    if (!trayAvailable && !NoTraySaid) {
        std::fputs("Miravel: the desktop has no system tray; the window is minimised instead of hidden.\n", stderr);
        NoTraySaid = true;
    }
    return {Port, AnnualWindow, State.AnnualWindowShown, trayAvailable};
}

// --- Handlers ----------------------------------------------------------------

void MainWindowCommands::AnnualCalendar1Click()
{
    SmallWindows.AnnualCalendarCommand(GoOut1);
    SetAnnualWindow(SmallWindows.AnnualWindow());
}

void MainWindowCommands::DateCodetoDate1Click()
{
    SmallWindows.DayOfYearCommand();
}

void MainWindowCommands::Extra1Click()
{
    RunOptionsCommand(&Window, State, Options);
}

void MainWindowCommands::ImportHolidays1Click()
{
    ImportHolidaysCommand(&Window, State, Port);
}

void MainWindowCommands::SendToTray1Click()
{
    SetCaption(SendToTray1, ::SendToTray1Click(Targets()));
}

void MainWindowCommands::SendToTray2Click()
{
    ::SendToTray2Click(Targets());
}

void MainWindowCommands::Exit1Click()
{
    Port.CloseWindow();
}

void MainWindowCommands::About1Click()
{
    UtilityLibrary().ShowAboutBox();
}

void MainWindowCommands::Print1Click()
{
    UtilityLibrary().PrintMonthCalendar(Port.GetDate());
}

void MainWindowCommands::Bitmap1Click()
{
    UtilityLibrary().MakeCalBmp(Port.GetDate());
}

void MainWindowCommands::PopupMenu1Popup()
{
    SetCaption(SendToTray1, SendToTrayCaption(Port.IsWindowVisible()));
    if (const auto caption = AnnualCalendarCaption(StateOf(AnnualWindow)))
        SetCaption(AnnualCalendar1, *caption);
}

void MainWindowCommands::PopupMenu2Popup()
{
    if (const auto caption = AnnualCalendarCaption(StateOf(AnnualWindow)))
        SetCaption(GoOut1, *caption);
}

void MainWindowCommands::TrayNotify(TrayButton button)
{
    switch (button) {
    case TrayButton::Left:
        TrayLeftButton(Targets());
        break;
    case TrayButton::Right: {
        // A status-notifier host says where it wants the menu; an XEmbed
        // tray is clicked where the pointer is.
        const std::optional<QPoint> hostPoint = TakeTrayHostPoint();
        // A host that holds the menu draws it beside the icon; one opened
        // here as well would be a second, and placed by the compositor.
        if (HostTrayMenu != nullptr)
            break;
        PopUpTrayMenu(hostPoint.value_or(QCursor::pos()));
        break;
    }
    case TrayButton::Middle:
        // Today, not the calendar's date.
        QGuiApplication::clipboard()->setText(QString::fromStdString(ShortDateText(Today())));
        break;
    }
}

void MainWindowCommands::PopUpContextMenu(const QPoint& globalPos)
{
    ContextMenu()->popup(globalPos);
}

void MainWindowCommands::PopUpTrayMenu(const QPoint& globalPos)
{
    PopupMenu1->Popup(globalPos);
}

// --- The day-change timer ------------------------------------------------------

void MainWindowCommands::Timer1Timer()
{
    MarkStartupPhase("first tray tick");
    ::Timer1Timer(State, Port, *this);
    MarkStartupPhase("first tray picture");
}

int MainWindowCommands::TimerInterval() const
{
    return Timer1->interval();
}

void MainWindowCommands::SetTimerInterval(int milliseconds)
{
    Timer1->setInterval(milliseconds == DayWatchInterval ? DayWatchMilliseconds : milliseconds);
}

bool MainWindowCommands::ResourceLibraryPresent() const
{
    return ResourceLibrary().IsPresent();
}

void MainWindowCommands::ShowDayIcons(const std::string& tip, int applicationIconNumber, const TrayIconSource& trayIcon)
{
    const ResourceLibrary library;
    TrayIcon->Tip = QString::fromStdString(tip);
    // A picture the library or the folder lacks leaves the program's own
    // icon in its place rather than an empty, unclickable tray entry.
    const QIcon dayIcon = library.Icon(applicationIconNumber);
    QApplication::setWindowIcon(dayIcon.isNull() ? ProgramIcon() : dayIcon);
    QIcon icon;
    switch (trayIcon.From) {
    case TrayIconSource::Kind::Library:
        // Mostly the window's picture again: decoded once, kept once.
        icon = trayIcon.Number == applicationIconNumber ? dayIcon : library.Icon(trayIcon.Number);
        break;
    case TrayIconSource::Kind::File:
        if (trayIcon.File)
            icon = IconFromFile(*trayIcon.File);
        break;
    case TrayIconSource::Kind::Application:
        break;
    }
    TrayIcon->Icon = icon.isNull() ? QApplication::windowIcon() : icon;
    TrayIcon->Modify();
    // Qt's pixmap cache keeps the pictures an icon was drawn from, so the
    // icons just replaced (the program's own at start, yesterday's since)
    // would stay in memory for good, another day's each day.
    QPixmapCache::clear();
    // The first pictures end the start, and a day's change is rare: both
    // good moments to hand back what the work before them freed.
    ReturnFreedMemory();
}
