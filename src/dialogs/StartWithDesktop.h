#pragma once
#include <QAction>

class QMenu;
class QWidget;

// "Start with Desktop": a check item whose mark shows whether the user's
// autostart entry for this program exists. Choosing it writes the entry
// (this program, started in the tray) or removes it; when that fails, a
// message says why and the mark stays as it was.
class StartWithDesktopAction : public QAction {
    Q_OBJECT
public:
    // messageParent: the window an error message belongs to.
    explicit StartWithDesktopAction(QWidget* messageParent);

    // Sets the mark from the autostart folder as it is now.
    void Refresh();
    void Toggle();

private:
    QWidget* MessageParent;
};

// Appends the item to the end of the menu; its mark is read afresh each
// time the menu opens, as the entry may change outside the program.
StartWithDesktopAction* AddStartWithDesktopItem(QMenu& menu, QWidget* messageParent);
