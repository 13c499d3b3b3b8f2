/*
 * Keeps a window position, six colours and six fonts in plain public members and serves them
 * through the interface's overrides, so a test can set or check a member directly while the
 * settings code goes through the virtual calls.
 */
#pragma once
#include "settings/SettingsFile.h"

#include <array>

// The main window and month grid as the settings file sees them, holding
// the window's design values.
struct FakeSettingsTarget : SettingsFileTarget {
    int Left = 47;
    int Top = 373;
    // CalendarStyle cast to size_t is the index here and in Fonts, so its values must stay within
    // 0 to 5.
    std::array<ColorNumber, 6> Colors = {0x4080FF, 0xFA5022, 0xFF8000, clBtnFace, cl3DLight, clGray};
    std::array<Font, 6> Fonts = {Font("Tahoma", 8, clWindowText), Font("Tahoma", 8, clAqua),
                                 Font("Tahoma", 8, clWhite),      Font("Tahoma", 8, clWindowText),
                                 Font("Tahoma", 8, clMaroon),     Font("Tahoma", 8, 0x353D34)};

    int WindowLeft() const override { return Left; }
    int WindowTop() const override { return Top; }
    void SetWindowLeft(int left) override { Left = left; }
    void SetWindowTop(int top) override { Top = top; }
    ColorNumber CalendarColor(CalendarStyle style) const override { return Colors[static_cast<size_t>(style)]; }
    void SetCalendarColor(CalendarStyle style, ColorNumber color) override
    {
        Colors[static_cast<size_t>(style)] = color;
    }
    // Hands out the stored font itself, so edits land in Fonts.
    Font& CalendarFont(CalendarStyle style) override { return Fonts[static_cast<size_t>(style)]; }
    const Font& CalendarFont(CalendarStyle style) const override { return Fonts[static_cast<size_t>(style)]; }
};
