#include "dialogs/MainWindowCommands.h"

#include "commands/MenuCaptions.h"
#include "date/Clock.h"
#include "date/DateText.h"
#include "datetools/ProgramState.h"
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
#include "platform/FreedMemory.h"
#include "platform/StartupTrace.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/IconPictures.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QPixmapCache>

#include <cstdio>
#include <optional>

namespace {

// The icon's pictures at the given sides only (and at twice them on a
// screen of scale 2 when asked), drawn from the best of its own.
QIcon PicturesUpTo(const QIcon& icon, std::initializer_list<int> sides, bool forTheScreensScale = false)
{
    if (icon.isNull())
        return {};
    const qreal scale = forTheScreensScale ? qApp->devicePixelRatio() : 1.0;
    QIcon made;
    for (const int side : sides) {
        const int pixels = qRound(side * scale);
        const QPixmap picture = icon.pixmap(QSize(pixels, pixels), 1.0);
        if (!picture.isNull())
            made.addPixmap(picture);
    }
    return made;
}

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
    Tray = new TrayIcon(this);
    connect(Tray, &TrayIcon::LeftButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Left); }));
    connect(Tray, &TrayIcon::RightButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Right); }));
    connect(Tray, &TrayIcon::MiddleButtonDown, this, Guarded(&Window, [this] { TrayNotify(TrayButton::Middle); }));
    // The tray menu's captions follow the main window at every show and hide,
    // not only as the menu opens: a host reads them whenever it likes.
    Window.installEventFilter(this);
}

MainWindowCommands::~MainWindowCommands()
{
    // The tray's entry lets go of the host's menu before the menu goes.
    Tray->Delete();
    delete HostTrayMenu;
    // The tray menu is a window of its own; it goes with the commands.
    delete TrayMenu;
}

bool MainWindowCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        RunGuarded(&Window, [this] { RefreshTrayCaptions(); });
    return QObject::eventFilter(watched, event);
}

void MainWindowCommands::CreateTrayMenu()
{
    TrayMenu = new OwnerDrawnTrayMenu();
    TraySendItem = TrayMenu->AddItem(Caption(MenuCaption::SendToTrayDesign));
    TrayAnnualItem = TrayMenu->AddItem(Caption(MenuCaption::AnnualCalendar));
    TrayMenu->AddSeparator();
    AboutItem = TrayMenu->AddItem(Caption(MenuCaption::About));
    TrayMenu->AddSeparator();
    ExitItem = TrayMenu->AddItem(Caption(MenuCaption::Exit));
    TrayMenu->SetMeasureItem(TrayAnnualItem);
    TraySendItem->setObjectName(QStringLiteral("TraySendItem"));
    TrayAnnualItem->setObjectName(QStringLiteral("TrayAnnualItem"));
    AboutItem->setObjectName(QStringLiteral("AboutItem"));
    ExitItem->setObjectName(QStringLiteral("ExitItem"));

    connect(TrayMenu, &OwnerDrawnTrayMenu::AboutToShow, this, Guarded(&Window, [this] { RefreshTrayCaptions(); }));
    connect(TraySendItem, &QAction::triggered, this, Guarded(&Window, [this] { TrayToggleWindow(); }));
    connect(TrayAnnualItem, &QAction::triggered, this, Guarded(&Window, [this] { ToggleAnnualWindow(); }));
    connect(AboutItem, &QAction::triggered, this, Guarded(&Window, [this] { ShowAbout(); }));
    connect(ExitItem, &QAction::triggered, this, Guarded(&Window, [this] { Exit(); }));
}

void MainWindowCommands::HandTrayMenuToHost()
{
    if (HostTrayMenu != nullptr)
        return;
    // A window of its own like the tray menu, not one of the main window's
    // (those are made when first wanted).
    HostTrayMenu = new QMenu();
    // The same actions: a caption set for one menu shows in both, and a
    // click in either runs the same handler.
    for (int index = 0; index < TrayMenu->ItemCount(); ++index) {
        if (QAction* item = TrayMenu->ItemAction(index))
            HostTrayMenu->addAction(item);
        else
            HostTrayMenu->addSeparator();
    }
    connect(HostTrayMenu, &QMenu::aboutToShow, this, Guarded(&Window, [this] { RefreshTrayCaptions(); }));
    Tray->SetHostMenu(HostTrayMenu);
}

void MainWindowCommands::CreateContextMenu(const QList<QWidget*>& contextMenuWidgets)
{
    const auto item = [this](const char* caption, const char* name) {
        auto* action = new QAction(Caption(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    WindowAnnualItem = item(MenuCaption::AnnualCalendar, "WindowAnnualItem");
    DayNumberItem = item(MenuCaption::DayOfYear, "DayNumberItem");
    DayNumberItem->setToolTip(Caption(MenuCaption::DayOfYearHint));
    WindowSendItem = item(MenuCaption::SendToTrayDesign, "WindowSendItem");
    PrintItem = item(MenuCaption::Print, "PrintItem");
    SaveBitmapItem = item(MenuCaption::Bitmap, "SaveBitmapItem");
    OptionsItem = item(MenuCaption::Options, "OptionsItem");
    ImportHolidaysItem = item(MenuCaption::ImportHolidays, "ImportHolidaysItem");

    connect(WindowAnnualItem, &QAction::triggered, this, Guarded(&Window, [this] { ToggleAnnualWindow(); }));
    connect(DayNumberItem, &QAction::triggered, this, Guarded(&Window, [this] { ShowDayNumberWindow(); }));
    connect(WindowSendItem, &QAction::triggered, this, Guarded(&Window, [this] { SendToTray(); }));
    connect(PrintItem, &QAction::triggered, this, Guarded(&Window, [this] { PrintMonth(); }));
    connect(SaveBitmapItem, &QAction::triggered, this, Guarded(&Window, [this] { SaveMonthBitmap(); }));
    connect(OptionsItem, &QAction::triggered, this, Guarded(&Window, [this] { ShowOptions(); }));
    connect(ImportHolidaysItem, &QAction::triggered, this, Guarded(&Window, [this] { ImportHolidays(); }));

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
    if (WindowMenu != nullptr)
        return WindowMenu;
    WindowMenu = new QMenu(&Window);
    WindowMenu->addActions({WindowAnnualItem, DayNumberItem, WindowSendItem});
    WindowMenu->setToolTipsVisible(true);
    WindowMenu->addSeparator();
    WindowMenu->addActions({PrintItem, SaveBitmapItem});
    WindowMenu->addSeparator();
    WindowMenu->addActions({OptionsItem, ImportHolidaysItem});
    WindowMenu->addSeparator();
    AutostartItem = AddStartWithDesktopItem(*WindowMenu, &Window);
    AutostartItem->setObjectName(QStringLiteral("AutostartItem"));
    connect(WindowMenu, &QMenu::aboutToShow, this, Guarded(&Window, [this] { RefreshWindowCaptions(); }));
    return WindowMenu;
}

void MainWindowCommands::CreateTimer()
{
    DayWatchTimer = new QTimer(this);
    DayWatchTimer->setInterval(FirstTickInterval);
    connect(DayWatchTimer, &QTimer::timeout, this, Guarded(&Window, [this] { DayWatchTick(); }));
    DayWatchTimer->start();
}

void MainWindowCommands::AddTrayIcon(const std::string& weekNumberText)
{
    Tray->Tip = QString::fromStdString(TrayTip(weekNumberText));
    Tray->Icon = QApplication::windowIcon();
    // Offered to every tray: a status-notifier item hands it to its host,
    // with the captions the program's own menu would show right now.
    HandTrayMenuToHost();
    RefreshTrayCaptions();
    Tray->Add();
}

void MainWindowCommands::RemoveTrayIcon()
{
    // The windows' last hides (the main window's as it is destroyed) have
    // no tray menu left to caption.
    Window.removeEventFilter(this);
    if (MadeAnnualWindow != nullptr)
        SmallWindows.MadeAnnualWindow()->removeEventFilter(this);
    Tray->Delete();
}

void MainWindowCommands::StartInTray()
{
    if (Targets().TrayAvailable)
        return;
    Port.MinimizeWindow();
}

void MainWindowCommands::RequestIconRefresh()
{
    DayWatchTimer->setInterval(RefreshRequestInterval);
}

void MainWindowCommands::TakeBackOpenDialogValues()
{
    TakeBackOpenOptions(Window);
}

TrayCommandTargets MainWindowCommands::Targets()
{
    const bool trayAvailable = TrayIcon::TrayAvailable();
    if (!trayAvailable && !NoTraySaid) {
        std::fputs("Miravel: the desktop has no system tray; the window is minimised instead of hidden.\n", stderr);
        NoTraySaid = true;
    }
    return {Port, MadeAnnualWindow, State.AnnualWindowShown, trayAvailable};
}

// --- Handlers ----------------------------------------------------------------

void MainWindowCommands::ToggleAnnualWindow()
{
    const bool made = MadeAnnualWindow != nullptr;
    SmallWindows.AnnualCalendarCommand(WindowAnnualItem);
    AnnualWindow* annual = SmallWindows.MadeAnnualWindow();
    SetAnnualWindow(annual);
    if (!made && annual != nullptr) {
        annual->installEventFilter(this);
        RefreshTrayCaptions();
    }
}

void MainWindowCommands::ShowDayNumberWindow()
{
    SmallWindows.DayOfYearCommand();
}

void MainWindowCommands::ShowOptions()
{
    RunOptionsCommand(&Window, State, Options);
}

void MainWindowCommands::ImportHolidays()
{
    ImportHolidaysCommand(&Window, State, Port);
}

void MainWindowCommands::TrayToggleWindow()
{
    SetCaption(TraySendItem, ::TrayToggleWindow(Targets()));
}

void MainWindowCommands::SendToTray()
{
    ::SendToTray(Targets());
}

void MainWindowCommands::Exit()
{
    Port.CloseWindow();
}

void MainWindowCommands::ShowAbout()
{
    UtilityLibrary().ShowAboutBox();
}

void MainWindowCommands::PrintMonth()
{
    UtilityLibrary().PrintMonthCalendar(Port.GetDate());
}

void MainWindowCommands::SaveMonthBitmap()
{
    UtilityLibrary().MakeCalBmp(Port.GetDate());
}

void MainWindowCommands::RefreshTrayCaptions()
{
    SetCaption(TraySendItem, SendToTrayCaption(Port.IsWindowVisible()));
    if (const auto caption = AnnualCalendarCaption(StateOf(MadeAnnualWindow)))
        SetCaption(TrayAnnualItem, *caption);
}

void MainWindowCommands::RefreshWindowCaptions()
{
    if (const auto caption = AnnualCalendarCaption(StateOf(MadeAnnualWindow)))
        SetCaption(WindowAnnualItem, *caption);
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
        if (Tray->HostDrawsMenu())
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
    TrayMenu->Popup(globalPos);
}

// --- The day-change timer ------------------------------------------------------

void MainWindowCommands::DayWatchTick()
{
    MarkStartupPhase("first tray tick");
    ::DayWatchTick(State, Port, *this);
    MarkStartupPhase("first tray picture");
}

int MainWindowCommands::TimerInterval() const
{
    return DayWatchTimer->interval();
}

void MainWindowCommands::SetTimerInterval(int milliseconds)
{
    DayWatchTimer->setInterval(milliseconds == DayWatchInterval ? DayWatchMilliseconds : milliseconds);
}

bool MainWindowCommands::ResourceLibraryPresent() const
{
    return ResourceLibrary().IsPresent();
}

void MainWindowCommands::ShowDayIcons(const std::string& tip, int applicationIconNumber, const TrayIconSource& trayIcon)
{
    const ResourceLibrary library;
    Tray->Tip = QString::fromStdString(tip);
    // A picture the library or the folder lacks leaves the program's own
    // icon in its place rather than an empty, unclickable tray entry.
    // The window's icon: the sizes window managers, task bars and small
    // panel buttons take.
    auto [windowIcon, madeWindowIcon] = WindowIcons.try_emplace(applicationIconNumber);
    if (madeWindowIcon)
        windowIcon->second = PicturesUpTo(library.Icon(applicationIconNumber), {16, 20, 32});
    QApplication::setWindowIcon(windowIcon->second.isNull() ? ProgramIcon() : windowIcon->second);
    QIcon icon;
    switch (trayIcon.From) {
    case TrayIconSource::Kind::Library: {
        // The tray's pictures at its sizes, up to 24 pixels on the screen.
        auto [trayPicture, madeTrayPicture] = TrayIcons.try_emplace(trayIcon.Number);
        if (madeTrayPicture)
            trayPicture->second = PicturesUpTo(library.Icon(trayIcon.Number), {16, 20, 22, 24}, true);
        icon = trayPicture->second;
        break;
    }
    case TrayIconSource::Kind::File:
        if (trayIcon.File)
            icon = IconFromFile(*trayIcon.File);
        break;
    case TrayIconSource::Kind::Application:
        break;
    }
    Tray->Icon = icon.isNull() ? QApplication::windowIcon() : icon;
    Tray->Modify();
    // Qt's pixmap cache keeps the pictures an icon was drawn from, so the
    // icons just replaced (the program's own at start, yesterday's since)
    // would stay in memory for good, another day's each day.
    QPixmapCache::clear();
    // The first pictures end the start, and a day's change is rare: both
    // good moments to hand back what the work before them freed.
    ReturnFreedMemory();
}
