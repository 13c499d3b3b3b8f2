/*
 * Packs a colour into one signed 32-bit number and takes it apart again. The top bit splits the
 * numbers into two kinds: set, the low byte is a system colour index; clear, the low three bytes
 * are blue, green and red from high to low. The channel readers do not look at that bit, so a
 * system colour has to be resolved before its channels mean anything. All of it is constexpr, so
 * the named colours are worked out while compiling.
 */
#pragma once
#include <cstdint>

// A colour number: $00BBGGRR for a plain colour, or SystemColorFlag plus a
// system colour index for one that follows the desktop scheme. The Qt side
// resolves system colours through the palette.
using ColorNumber = int32_t;

inline constexpr ColorNumber SystemColorFlag = static_cast<ColorNumber>(0x80000000u);

constexpr ColorNumber SystemColor(int index)
{
    // Joined as unsigned, since the top bit does not fit a positive int; the result is negative.
    // Index 15 gives 0x8000000F.
    return static_cast<ColorNumber>(0x80000000u | static_cast<uint32_t>(index));
}
constexpr bool IsSystemColor(ColorNumber color)
{
    return (static_cast<uint32_t>(color) & 0x80000000u) != 0;
}
constexpr int SystemColorIndex(ColorNumber color)
{
    // Does not check the flag: for a plain colour this is just its red byte. An index above 255
    // would not come back whole.
    return static_cast<int>(static_cast<uint32_t>(color) & 0xFFu);
}
constexpr ColorNumber RGBColor(int red, int green, int blue)
{
    // Channels are not clamped, so each must be 0 to 255; a larger one spills into its neighbour.
    // RGBColor(128, 0, 0) gives 0x000080, which is clMaroon.
    return static_cast<ColorNumber>((blue << 16) | (green << 8) | red);
}
constexpr int RedOf(ColorNumber color)
{
    return color & 0xFF;
}
constexpr int GreenOf(ColorNumber color)
{
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(ColorNumber color)
{
    // The mask comes after the shift because shifting a negative number, a system colour, brings
    // in copies of the sign bit.
    return (color >> 16) & 0xFF;
}

// System colour indexes the program uses.
enum SystemColorIndexes {
    // The values become part of colour numbers, so they are written out and the gaps (10 to 12,
    // and 19) must stay.
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
};

inline constexpr ColorNumber clBtnFace = SystemColor(COLOR_BTNFACE);
inline constexpr ColorNumber cl3DLight = SystemColor(COLOR_3DLIGHT);
inline constexpr ColorNumber cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW);
inline constexpr ColorNumber clBtnShadow = SystemColor(COLOR_BTNSHADOW);
inline constexpr ColorNumber clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
inline constexpr ColorNumber clBtnText = SystemColor(COLOR_BTNTEXT);
inline constexpr ColorNumber clWindow = SystemColor(COLOR_WINDOW);
inline constexpr ColorNumber clWindowText = SystemColor(COLOR_WINDOWTEXT);
inline constexpr ColorNumber clWindowFrame = SystemColor(COLOR_WINDOWFRAME);
inline constexpr ColorNumber clHighlight = SystemColor(COLOR_HIGHLIGHT);
inline constexpr ColorNumber clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT);
inline constexpr ColorNumber clGrayText = SystemColor(COLOR_GRAYTEXT);
inline constexpr ColorNumber clMenu = SystemColor(COLOR_MENU);
inline constexpr ColorNumber clMenuText = SystemColor(COLOR_MENUTEXT);
inline constexpr ColorNumber clInfoBk = SystemColor(COLOR_INFOBK);
inline constexpr ColorNumber clInfoText = SystemColor(COLOR_INFOTEXT);

inline constexpr ColorNumber clBlack = 0x000000;
inline constexpr ColorNumber clMaroon = 0x000080;
inline constexpr ColorNumber clGreen = 0x008000;
inline constexpr ColorNumber clOlive = 0x008080;
inline constexpr ColorNumber clNavy = 0x800000;
inline constexpr ColorNumber clPurple = 0x800080;
inline constexpr ColorNumber clTeal = 0x808000;
inline constexpr ColorNumber clGray = 0x808080;
inline constexpr ColorNumber clSilver = 0xC0C0C0;
inline constexpr ColorNumber clRed = 0x0000FF;
inline constexpr ColorNumber clLime = 0x00FF00;
inline constexpr ColorNumber clYellow = 0x00FFFF;
inline constexpr ColorNumber clBlue = 0xFF0000;
inline constexpr ColorNumber clFuchsia = 0xFF00FF;
inline constexpr ColorNumber clAqua = 0xFFFF00;
inline constexpr ColorNumber clWhite = 0xFFFFFF;
// Has bits set above the three channels, so no RGBColor of channels in range equals it. Its
// channels all read 255, like white's, so compare with it before unpacking.
inline constexpr ColorNumber clNone = 0x1FFFFFFF;
