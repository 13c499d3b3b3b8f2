#include "platform/qt/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {

bool IsShiftF10(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return key.key() == Qt::Key_F10 && held == Qt::ShiftModifier && !key.isAutoRepeat();
}

// Where the menu opens: at a text cursor, else in the middle of the control.
QPoint MenuPlace(QWidget& widget)
{
    const QRect cursor = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return cursor.isValid() ? cursor.center() : widget.rect().center();
}

}  // namespace

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !IsShiftF10(*static_cast<QKeyEvent*>(event)))
        return false;
    // The application sees the key once for each widget it passes on its way
    // to the window; only its first stop, the focused control, counts.
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr)
        focused = QApplication::activeWindow();
    if (focused == nullptr || watched != focused)
        return false;
    // After the key has been handled, as the Menu key's request comes.
    QPointer<QWidget> target = focused;
    QMetaObject::invokeMethod(
        this,
        [target] {
            if (target.isNull() || !target->isVisible())
                return;
            const QPoint at = MenuPlace(*target);
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target.data(), &request);
        },
        Qt::QueuedConnection);
    return false;
}
