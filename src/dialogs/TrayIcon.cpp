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
    if (Menu != nullptr)
        Entry->setContextMenu(Menu);
    Entry->show();
}

void TrayIcon::SetHostMenu(QMenu* menu)
{
    Menu = menu;
    if (Entry != nullptr)
        Entry->setContextMenu(Menu);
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
}
