#pragma once
#include "platform/Mouse.h"

#include <Qt>

#include <optional>

class QMouseEvent;

// A Qt button as the painted controls' models take it; nothing for a
// button they do not know.
std::optional<MouseButton> MouseButtonOf(Qt::MouseButton button);
// The buttons held and the Shift, Ctrl and Alt keys of a mouse event.
ShiftState ShiftStateOf(const QMouseEvent& event);
