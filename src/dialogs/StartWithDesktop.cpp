#include "dialogs/StartWithDesktop.h"

#include "commands/Autostart.h"
#include "platform/qt/ErrorGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <QMenu>

namespace {

std::filesystem::path ThisProgram()
{
    return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
}

}  // namespace

StartWithDesktopAction::StartWithDesktopAction(QWidget* messageParent)
    : QAction(QStringLiteral("Start with Desktop"), messageParent)
    , MessageParent(messageParent)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, [this] { Toggle(); });
    // The mark is read when its menu opens, not here at start: nobody sees
    // it before, and the start does without reading the autostart folder.
}

void StartWithDesktopAction::Refresh()
{
    bool exists = false;
    try {
        exists = AutostartEntryExists(AutostartEntryPath());
    } catch (const std::exception&) {
        // No autostart folder can be named: the entry is not there. Choosing
        // the item says why.
    }
    setChecked(exists);
}

void StartWithDesktopAction::Toggle()
{
    // The file decides, not the mark Qt has just flipped.
    RunGuarded(MessageParent, [] {
        const std::filesystem::path entry = AutostartEntryPath();
        if (AutostartEntryExists(entry))
            RemoveAutostartEntry(entry);
        else
            WriteAutostartEntry(entry, ThisProgram());
    });
    Refresh();
}

StartWithDesktopAction* AddStartWithDesktopItem(QMenu& menu, QWidget* messageParent)
{
    auto* item = new StartWithDesktopAction(messageParent);
    menu.addAction(item);
    QObject::connect(&menu, &QMenu::aboutToShow, item, &StartWithDesktopAction::Refresh);
    return item;
}
