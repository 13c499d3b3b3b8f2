#pragma once
#include "datetools/Keys.h"

#include <Qt>

class QKeyEvent;

// A Qt key press as the date tools' key handlers take it: first as a
// virtual key, then as the character it types.
VirtualKey VirtualKeyOf(const QKeyEvent& event);
// Enter and Escape as 13 and 27, other ASCII characters as themselves,
// anything else NoChar.
char CharacterOf(const QKeyEvent& event);

MouseButtons MouseButtonsOf(Qt::MouseButtons buttons);
