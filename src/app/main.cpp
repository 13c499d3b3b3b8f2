#include "app/CommandLine.h"
#include "app/DesktopIdentity.h"
#include "app/HolidayImportCommand.h"
#include "app/SessionEnd.h"
#include "app/SingleInstance.h"
#include "date/Locale.h"
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/qt/ContextMenuKey.h"
#include "platform/qt/DesignFaces.h"
#include "platform/qt/ErrorGuard.h"
#include "platform/qt/SystemLocale.h"
#include "platform/qt/TerminationSignals.h"
#include "settings/ProgramState.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without a display Qt's X11 platform aborts with a long message; say it in
// one line instead.
bool DisplayMissing()
{
#if defined(Q_OS_LINUX)
    const auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    return unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

bool StartInTray(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], "/T") == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto answered = AnswerInformationRequest(argc, argv))
        return *answered;
    if (const std::optional<int> status = RunHolidayImportCommand(argc, argv))
        return *status;
    if (DisplayMissing()) {
        std::fputs("Miravel needs a graphical display, and none is set (DISPLAY is empty).\n", stderr);
        return 1;
    }
    // Read before Qt takes its own options out of the command line.
    const bool startInTray = StartInTray(argc, argv);
    QApplication application(argc, argv);
    // No display name: Qt would add it to every window's title on X11, and
    // the windows' captions are meant to read exactly as they are set.
    QApplication::setApplicationName(QStringLiteral("Miravel"));
    ApplyDesktopIdentity();
    SingleInstance instance;
    if (const auto handedOver = instance.HandOver(startInTray))
        return *handedOver;
    // The main window decides when the program ends, not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterMissingFaces();
    InstallLocale(ReadSystemLocale());

    ProgramState state;
    TForm1 form(state);
    // Closing the main window ends the program, also while it sits hidden
    // in the tray with other windows open.
    QObject::connect(&form, &TForm1::Closed, &application, [] { QCoreApplication::exit(0); });
    // A later start is answered as a left click on the tray icon.
    QObject::connect(&instance, &SingleInstance::ShowRequested, &form,
                     Guarded(&form, [&form] { form.Commands->TrayNotify(MainWindowCommands::TrayButton::Left); }));
    ContextMenuKey contextMenuKey;
    application.installEventFilter(&contextMenuKey);
    TerminationSignals endSignals;
    EndWithTheSession(application, endSignals, form);
    if (startInTray)
        form.Commands->StartInTray();
    else
        form.show();
    return QApplication::exec();
}
