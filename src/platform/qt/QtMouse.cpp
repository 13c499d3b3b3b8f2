/*
 * Translates the button and the modifier state of Qt's mouse events into the program's own mouse
 * types, keeping no state of its own.
 */
#include "platform/qt/QtMouse.h"

#include <QMouseEvent>

std::optional<MouseButton> MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

ShiftState ShiftStateOf(const QMouseEvent& event)
{
    ShiftState shift;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier)
        shift = shift.With(ShiftFlag::Shift);
    if (keys & Qt::ControlModifier)
        shift = shift.With(ShiftFlag::Ctrl);
    if (keys & Qt::AltModifier)
        shift = shift.With(ShiftFlag::Alt);
    // These are the buttons down after the event: a release no longer counts the button let go,
    // while a press already counts the new one. MouseButtonOf is for the button that caused the
    // event.
    const Qt::MouseButtons held = event.buttons();
    if (held & Qt::LeftButton)
        shift = shift.With(ShiftFlag::Left);
    if (held & Qt::RightButton)
        shift = shift.With(ShiftFlag::Right);
    if (held & Qt::MiddleButton)
        shift = shift.With(ShiftFlag::Middle);
    return shift;
}
