/*
 * Translates Qt key and mouse events into the toolkit-free values the date tools' handlers take.
 */
#include "datetools/qt/QtKeys.h"

#include <QKeyEvent>

VirtualKey VirtualKeyOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Home:
        return VirtualKey::Home;
    case Qt::Key_F1:
        return VirtualKey::F1;
    case Qt::Key_F2:
        return VirtualKey::F2;
    case Qt::Key_F10:
        return VirtualKey::F10;
    default:
        return VirtualKey::Other;
    }
}

char CharacterOf(const QKeyEvent& event)
{
    // Decided by key code, so Return and keypad Enter give the same character whatever text the
    // event carries.
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterChar;
    case Qt::Key_Escape:
        return EscapeChar;
    default:
        break;
    }
    const QString text = event.text();
    // Keys that type nothing have empty text; "é" (0xE9) is refused as not ASCII.
    if (text.size() != 1 || text.front().unicode() >= 0x80)
        return NoChar;
    return static_cast<char>(text.front().unicode());
}

MouseButtons MouseButtonsOf(Qt::MouseButtons buttons)
{
    return {buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton), buttons.testFlag(Qt::MiddleButton)};
}
