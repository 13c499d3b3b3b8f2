/*
 * Checks how Qt key and mouse events are reduced to the tools' own virtual keys, characters and
 * button flags. A helper builds the key events in memory, so the conversion functions are called
 * directly, with no window or focus involved.
 */
#include "datetools/qt/QtKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

QKeyEvent Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

TEST(QtKeysTest, VirtualKeys)
{
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_Home)), VirtualKey::Home);
    // Modifiers do not change the virtual key: Shift+Home is still Home.
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_Home, {}, Qt::ShiftModifier)), VirtualKey::Home);
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_F1)), VirtualKey::F1);
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_F2)), VirtualKey::F2);
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_F10)), VirtualKey::F10);
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_F3)), VirtualKey::Other);
    // A key that types something is no virtual key here; the plus sign is reported by CharacterOf
    // instead.
    EXPECT_EQ(VirtualKeyOf(Press(Qt::Key_Plus, "+")), VirtualKey::Other);
}

TEST(QtKeysTest, Characters)
{
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Return, "\r")), EnterChar);
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Enter, "\r", Qt::KeypadModifier)), EnterChar);
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Escape, "\x1b")), EscapeChar);
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Plus, "+", Qt::KeypadModifier)), '+');
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Minus, "-")), '-');
    EXPECT_EQ(CharacterOf(Press(Qt::Key_D, "d")), 'd');
    EXPECT_EQ(CharacterOf(Press(Qt::Key_D, "D", Qt::ShiftModifier)), 'D');
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Comma, ",")), ',');
    // The two bytes are UTF-8 for one accented letter. It lies outside ASCII, and the result is no
    // character rather than half of one.
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Eacute, QString::fromUtf8("\xc3\xa9"))), NoChar);
    EXPECT_EQ(CharacterOf(Press(Qt::Key_Shift)), NoChar);
}

TEST(QtKeysTest, MouseButtons)
{
    const MouseButtons middle = MouseButtonsOf(Qt::MiddleButton | Qt::LeftButton);
    EXPECT_TRUE(middle.Middle);
    EXPECT_TRUE(middle.Left);
    EXPECT_FALSE(middle.Right);
    EXPECT_FALSE(MouseButtonsOf(Qt::RightButton).Middle);
}

}  // namespace
