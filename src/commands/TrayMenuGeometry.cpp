/*
 * Works out the tray menu's widths, item rectangles, hit test and separator lines as plain integer
 * arithmetic. The rectangles are stacked once from the item kinds, and the hit test searches that
 * same list, so the index it returns is also the item's place among the kinds.
 */
#include "commands/TrayMenuGeometry.h"

int TrayMenuMeasuredWidth(int annualCaptionTextWidth)
{
    return annualCaptionTextWidth + 15;
}

int TrayMenuItemWidth(int annualCaptionTextWidth)
{
    return TrayMenuMeasuredWidth(annualCaptionTextWidth) + TrayMenuGeometry::CheckMarkAllowance;
}

std::vector<EdgeRect> TrayMenuItemBoxes(const std::vector<TrayMenuItemKind>& kinds, int width, int commandHeight,
                                        int separatorHeight)
{
    std::vector<EdgeRect> boxes;
    boxes.reserve(kinds.size());
    int top = 0;
    for (const TrayMenuItemKind kind : kinds) {
        const int height = kind == TrayMenuItemKind::Separator ? separatorHeight : commandHeight;
        boxes.push_back({0, top, width, top + height});
        top += height;
    }
    return boxes;
}

int TrayMenuItemAt(const std::vector<EdgeRect>& boxes, int y)
{
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        // Bottom is exclusive: a y on the edge two items share belongs to the lower one.
        if (y >= boxes[index].Top && y < boxes[index].Bottom)
            return static_cast<int>(index);
    }
    return -1;
}

SeparatorLines TrayMenuSeparatorLines(const EdgeRect& item, int annualCaptionTextWidth)
{
    // Integer division truncates toward zero, as the line's place asks.
    const int y = (item.Top + item.Bottom - 2) / 2;
    // An item from 40 to 49 gives (40 + 49 - 2) / 2 = 43, so the lines lie at 43 and 44.
    return {TrayMenuGeometry::CaptionLeft, annualCaptionTextWidth + 22, y, y + 1};
}
