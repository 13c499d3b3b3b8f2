#include "app/CommandLine.h"
#include "app/DateCalcCommand.h"
#include "app/DesktopIdentity.h"
#include "app/HolidayImportCommand.h"
#include "app/LeakCheckAtEnd.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "app/TestClock.h"
#include "date/Locale.h"
#include "datetools/ProgramState.h"
#include "dialogs/HolidayImportDialog.h"
#include "dialogs/MainWindowCommands.h"
#include "holidays/HolidayHandoff.h"
#include "mainwindow/MainWindow.h"
#include "platform/DisplayPlatform.h"
#include "platform/StartupTrace.h"
#include "platform/qt/ContextMenuKey.h"
#include "platform/qt/DesignFaces.h"
#include "platform/qt/DisplayLossWatch.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/FontConfigWarmUp.h"
#include "platform/qt/SystemLocale.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/qt/SettingsFileDisk.h"

#include <QApplication>
#include <QStringList>
#include <QWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Without a display Qt's X11 platform aborts with a long message; say it in
// one line instead. A platform named on the command line is Qt's to try.
bool DisplayMissing(int argc, char** argv)
{
#if defined(Q_OS_LINUX)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "-platform") == 0 || std::strcmp(argv[index], "--platform") == 0)
            return false;
    }
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    (void)argc;
    (void)argv;
    return false;
#endif
}

QStringList RawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// In a Wayland session that also offers X11, runs on X11 (falling back to
// Wayland), where windows keep their places and menus open where asked.
void PreferX11WhereOffered()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const auto platform =
        PreferredPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
#endif
}

bool StartInTray(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], "/T") == 0;
}

// Marks the first time the main window is on the screen.
class FirstMapMark : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            MarkStartupPhase("first map");
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    MarkStartupPhase("main");
    // First in, last out: every other object of main is gone when it looks.
    const LeakCheckAtEnd leakCheck;
    if (const auto answered = AnswerInformationRequest(argc, argv))
        return *answered;
    if (const std::optional<int> status = RunHolidayImportCommand(argc, argv))
        return *status;
    if (const std::optional<int> status = RunDateCalcCommand(argc, argv))
        return *status;
    if (DisplayMissing(argc, argv)) {
        // With no display there is no Qt to take arguments of its own: a
        // command line the program does not take is a wrong usage first.
        if (const auto refused = RefuseUnknownArguments(RawArguments(argc, argv)))
            return *refused;
        std::fputs("Miravel needs a graphical display, and none is set (DISPLAY is empty).\n", stderr);
        return 1;
    }
#if defined(__GLIBC__)
    // The few threads of a run (the display's event reader, the session
    // bus, the font configuration's reader) allocate little: sharing the
    // main heap spares each an arena whose touched pages stay resident.
    mallopt(M_ARENA_MAX, 1);
#endif
    FontConfigWarmUp fontConfig;
    // Read before Qt takes its own options out of the command line.
    const bool startInTray = StartInTray(argc, argv);
    PreferX11WhereOffered();
    QApplication application(argc, argv);
    if (const auto refused = RefuseUnknownArguments(QCoreApplication::arguments()))
        return *refused;
    // No display name: Qt would add it to every window's title on X11, and
    // the windows' captions are meant to read exactly as they are set.
    QApplication::setApplicationName(QStringLiteral("Miravel"));
    ApplyDesktopIdentity();
    MarkStartupPhase("application object");
    SingleInstance instance;
    if (const auto handedOver = instance.HandOver(startInTray))
        return *handedOver;
    MarkStartupPhase("single instance");
    // The main window decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    fontConfig.Wait();
    RegisterMissingFaces();
    MarkStartupPhase("faces");
    InstallLocale(ReadSystemLocale());
    MarkStartupPhase("locale");

    ProgramState state;
    const bool testClock = InstallTestClockFromEnvironment();
    MainWindow form(state);
    MarkStartupPhase("window");
    if (testClock)
        form.Commands->WatchDayEvery(TestClockDayWatchInterval());
    // Closing the main window ends the program, also while it sits hidden
    // in the tray with other windows open.
    QObject::connect(&form, &MainWindow::Closed, &application, [] { QCoreApplication::exit(0); });
    // A later start is answered as a left click on the tray icon.
    QObject::connect(&instance, &SingleInstance::ShowRequested, &form,
                     Guarded(&form, [&form] { form.Commands->TrayNotify(MainWindowCommands::TrayButton::Left); }));
    // A command-line import for the same settings file is merged here, so
    // this run's close keeps it.
    const std::string settingsFile = SettingsFileIdentity(SettingsFileForThisRun()).toStdString();
    instance.SetRequestHandler([&state, &form, settingsFile](const std::string& line) {
        return AnswerHolidayHandoff(line, settingsFile, [&state, &form](const std::vector<DateTime>& dates) {
            return MergeHandedHolidays(dates, state, form);
        });
    });
    ContextMenuKey contextMenuKey;
    application.installEventFilter(&contextMenuKey);
    TerminationSignals endSignals;
    EndWithTheSession(application, endSignals, form);
    // A display connection that breaks (the X server or the compositor gone)
    // ends the run inside Qt, with no close: the settings are written first.
    const DisplayLossWatch displayLoss([&form] { form.WriteSettingsUnattended(); });
    if (startInTray)
        form.Commands->StartInTray();
    else
        form.show();
    FirstMapMark firstMap;
    if (QWindow* window = form.windowHandle())
        window->installEventFilter(&firstMap);
    MarkStartupPhase("shown");
    return QApplication::exec();
}
