/*
 * Gives self-painted widgets a role, a name, a state and a press action for assistive technology.
 * Qt asks the installed factory for an interface, which then reads role and state from the live
 * widget at each query. The widgets report changes through the two notify functions, which carry
 * no new value: the listener asks state() for it.
 */
#include "dialogs/PaintedButtonAccessible.h"

#include "dialogs/ImageButton.h"
#include "dialogs/PictureBox.h"
#include "dialogs/VisualLabel.h"
#include "platform/qt/AccessibleParts.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Qt 6.4 offers no toggle-button role on the accessibility bus (a checkable
// button reads as a push button, its checked state unspoken): a button that
// stays on or off reads as a check box, whose state screen readers say.
QAccessible::Role RoleOf(QWidget* widget)
{
    if (qobject_cast<PictureBox*>(widget) != nullptr)
        return QAccessible::RadioButton;
    if (auto* button = qobject_cast<ImageButton*>(widget); button != nullptr && button->IsToggle())
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessibleInterface* PaintedButtonFactory(const QString& className, QObject* object)
{
    // Turning away null and non-widget objects also makes the static_cast below valid.
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    // Qt asks with the object's own class name first and then with each base class name, so a
    // subclass of these three is served as well.
    if (className == QLatin1String("ImageButton") || className == QLatin1String("PictureBox") ||
        className == QLatin1String("VisualLabel"))
        return new PaintedButtonAccessible(static_cast<QWidget*>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

void NotifyState(QWidget* widget, bool pressed)
{
    if (!QAccessible::isActive())
        return;
    // The bits set in a state change event name the flags that changed, not their new values, so a
    // bit is set even when its flag has just been cleared.
    QAccessible::State changed;
    changed.pressed = pressed;
    changed.checked = !pressed;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

PaintedButtonAccessible::PaintedButtonAccessible(QWidget* widget)
    : QAccessibleWidget(widget, RoleOf(widget))
{
}

void PaintedButtonAccessible::Install()
{
    InstallAccessibleFactoryOnce(PaintedButtonFactory);
}

QString PaintedButtonAccessible::text(QAccessible::Text t) const
{
    // A label says what it colours; the default would be its group's title.
    if (auto* label = qobject_cast<VisualLabel*>(widget());
        label != nullptr && t == QAccessible::Name && label->accessibleName().isEmpty())
        return label->text();
    return QAccessibleWidget::text(t);
}

QAccessible::Role PaintedButtonAccessible::role() const
{
    return RoleOf(widget());
}

QAccessible::State PaintedButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (auto* button = qobject_cast<ImageButton*>(widget())) {
        if (button->IsToggle()) {
            state.checkable = true;
            // Down() is told as checked for a toggle and as pressed for a plain button, in step
            // with the role each one reads as.
            state.checked = button->Down();
        } else {
            state.pressed = button->Down();
        }
    }
    if (auto* picture = qobject_cast<PictureBox*>(widget())) {
        state.checkable = true;
        state.checked = picture->Checked();
    }
    return state;
}

QStringList PaintedButtonAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PaintedButtonAccessible::doAction(const QString& actionName)
{
    // The press is queued so that this call returns before the click's handlers run. It is found
    // by name, so the widget class must keep PressByKeyboard invokable.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(widget(), "PressByKeyboard", Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

void NotifyPressedState(QWidget* button)
{
    NotifyState(button, true);
}

void NotifyCheckedState(QWidget* picture)
{
    NotifyState(picture, false);
}

void DrawFocusFrame(QPainter& painter, QWidget& widget)
{
    QStyleOptionFocusRect frame;
    frame.initFrom(&widget);
    // The frame lies one pixel inside the edge: a 20 by 20 widget gets an 18 by 18 frame.
    frame.rect = widget.rect().adjusted(1, 1, -1, -1);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}
