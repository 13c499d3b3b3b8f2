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
    // for the menu; null for none. Only a status-notifier item (whose host
    // reads the menu over D-Bus, on X11 as on Wayland) takes it; an XEmbed
    // icon leaves the right button to the program's own menu.
    void SetHostMenu(QMenu* menu);
    QMenu* HostMenu() const { return Menu; }
    // Whether the entry in the tray took the host menu: the host, not the
    // program, then opens the menu.
    bool HostDrawsMenu() const { return Entry != nullptr && MenuTaken; }

signals:
    void LeftButtonDown();
    void RightButtonDown();
    void MiddleButtonDown();

private:
    // The entry the tray holds (null before Add and after Delete).
    QSystemTrayIcon* Entry = nullptr;
    QMenu* Menu = nullptr;
    bool MenuTaken = false;

    void OfferMenuToEntry();
};
