#include "dialogs/TrayIcon.h"

#include "dialogs/TrayHostPoint.h"

#include <QMenu>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent)
{
}

TrayIcon::~TrayIcon()
{
    Delete();
}

bool TrayIcon::TrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::Add()
{
    if (Entry != nullptr)
        return;
    WatchTrayHostPoints();
    Entry = new QSystemTrayIcon(this);
    connect(Entry, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit LeftButtonDown();
            break;
        case QSystemTrayIcon::Context:
            emit RightButtonDown();
            break;
        case QSystemTrayIcon::MiddleClick:
            emit MiddleButtonDown();
            break;
        default:
            break;  // double clicks and the rest mean nothing here
        }
    });
    Modify();
    // Before the entry shows: a host reads the item's menu as it registers.
    OfferMenuToEntry();
    Entry->show();
}

void TrayIcon::SetHostMenu(QMenu* menu)
{
    Menu = menu;
    if (Entry != nullptr)
        OfferMenuToEntry();
}

void TrayIcon::OfferMenuToEntry()
{
    MenuTaken = false;
    Entry->setContextMenu(Menu);
    if (Menu == nullptr)
        return;
    // Qt gives a tray menu a platform side only where the entry is a
    // status-notifier item, and exports it over D-Bus (com.canonical.dbusmenu)
    // for the host to draw. An XEmbed icon has none, and would pop the plain
    // menu up by itself at a right click, beside the program's own.
    MenuTaken = Menu->platformMenu() != nullptr;
    if (!MenuTaken)
        Entry->setContextMenu(nullptr);
}

void TrayIcon::Modify()
{
    if (Entry == nullptr)
        return;
    Entry->setToolTip(Tip);
    Entry->setIcon(Icon);
}

void TrayIcon::Delete()
{
    if (Entry == nullptr)
        return;
    Entry->hide();
    delete Entry;
    Entry = nullptr;
    MenuTaken = false;
}
