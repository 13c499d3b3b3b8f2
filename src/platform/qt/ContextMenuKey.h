#pragma once
#include <QObject>

// Shift+F10 opens the context menu of the focused control, as the Menu key
// does: installed on the application, it hands the focused widget the same
// keyboard context-menu request. The key itself goes on as before, so the
// windows still see F10 with Shift held.
class ContextMenuKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
