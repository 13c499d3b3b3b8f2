#pragma once
#include "platform/Geometry.h"

#include <vector>

// Where the tray menu draws, in the pixels of its item area: the band with
// the day name down the left edge, each item's fill and caption to its
// right, and the two-tone separators.
namespace TrayMenuGeometry {
inline constexpr int ItemFillLeft = 21;
inline constexpr int CaptionLeft = 25;
inline constexpr EdgeRect SideBand{0, 0, 20, 100};
// The day name runs upwards from here: the top-left corner of its first
// letter before the quarter turn.
inline constexpr Point SideBandTextOrigin{0, 88};
// The band's font is this many pixels taller than the menu's.
inline constexpr int SideBandFontGrowth = 2;
// Room the platform keeps beside an owner-drawn item's own width (a check
// mark's place), so a caption drawn from x = 25 still fits.
inline constexpr int CheckMarkAllowance = 14;
}  // namespace TrayMenuGeometry

enum class TrayMenuItemKind { Command, Separator };

// The width the first item asks for: the annual item's caption and 15.
int TrayMenuMeasuredWidth(int annualCaptionTextWidth);
// The width of every item: the measured one and the platform's allowance.
int TrayMenuItemWidth(int annualCaptionTextWidth);

// The rectangles of the items, stacked from the top.
std::vector<EdgeRect> TrayMenuItemBoxes(const std::vector<TrayMenuItemKind>& kinds, int width, int commandHeight,
                                        int separatorHeight);
// The item under a point's y, or -1.
int TrayMenuItemAt(const std::vector<EdgeRect>& boxes, int y);

// A separator is a dark line with a light line one pixel below, from the
// caption's left to a right end that follows the annual item's caption.
struct SeparatorLines {
    int Left = 0;
    int Right = 0;  // just past the last pixel
    int ShadowY = 0;
    int HighlightY = 0;
    bool operator==(const SeparatorLines&) const = default;
};
SeparatorLines TrayMenuSeparatorLines(const EdgeRect& item, int annualCaptionTextWidth);
