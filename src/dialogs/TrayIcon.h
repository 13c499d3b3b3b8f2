#pragma once
#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;
class QSystemTrayIcon;

// The program's entry in the desktop's tray: the record of its tip and icon,
// handed to the tray whole on adding and on every change, and the tray's
// left, right and middle buttons as three signals.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop has a tray to show the icon in right now.
    static bool TrayAvailable();

    // The record.
    QString Tip;
    QIcon Icon;

    // Puts the entry into the tray; where there is no tray yet, it goes
    // there when one appears.
    void Add();
    // Hands the record's tip and icon to the entry.
    void Modify();
    void Delete();
    bool IsAdded() const { return Entry != nullptr; }

    // A menu that the tray's host draws itself, beside the icon, when asked
    // for the menu (a status-notifier host reads it over D-Bus); null for
    // none, where the program opens its own menu on the right button.
    void SetHostMenu(QMenu* menu);
    QMenu* HostMenu() const { return Menu; }

signals:
    void LeftButtonDown();
    void RightButtonDown();
    void MiddleButtonDown();

private:
    // The entry the tray holds (null before Add and after Delete).
    QSystemTrayIcon* Entry = nullptr;
    QMenu* Menu = nullptr;
};
