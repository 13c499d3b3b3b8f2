/*
 * Checks the arithmetic that lays out the tray menu: its width from the caption's text width, the
 * stacked item boxes, the item under a given height, and the two lines of a separator. The boxes
 * built from the item kinds are passed on to the hit test, so both must agree on where an item
 * ends.
 */
#include "commands/TrayMenuGeometry.h"

#include <gtest/gtest.h>

namespace {

using Kind = TrayMenuItemKind;

const std::vector<Kind> TrayMenuItems{Kind::Command, Kind::Command,   Kind::Separator,
                                      Kind::Command, Kind::Separator, Kind::Command};

TEST(TrayMenuGeometry, WidthFollowsTheAnnualCaption)
{
    EXPECT_EQ(TrayMenuMeasuredWidth(80), 95);
    EXPECT_EQ(TrayMenuItemWidth(80), 95 + TrayMenuGeometry::CheckMarkAllowance);
    // The caption drawn from x = 25 ends inside the item.
    for (const int textWidth : {0, 40, 80, 200})
        EXPECT_LE(TrayMenuGeometry::CaptionLeft + textWidth, TrayMenuItemWidth(textWidth));
}

TEST(TrayMenuGeometry, ItemsStackFromTheTop)
{
    // Commands are 19 high and separators 9, so the tops run 0, 19, 38, 47, 66, 75 and the last
    // item ends at 94.
    const std::vector<EdgeRect> boxes = TrayMenuItemBoxes(TrayMenuItems, 120, 19, 9);
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[0], (EdgeRect{0, 0, 120, 19}));
    EXPECT_EQ(boxes[2], (EdgeRect{0, 38, 120, 47}));
    EXPECT_EQ(boxes[5], (EdgeRect{0, 75, 120, 94}));

    EXPECT_EQ(TrayMenuItemAt(boxes, 0), 0);
    EXPECT_EQ(TrayMenuItemAt(boxes, 18), 0);
    // A box's bottom edge belongs to the next item: 18 is still item 0, and 19 is item 1. After
    // the last box, 94 hits nothing and gives -1.
    EXPECT_EQ(TrayMenuItemAt(boxes, 19), 1);
    EXPECT_EQ(TrayMenuItemAt(boxes, 93), 5);
    EXPECT_EQ(TrayMenuItemAt(boxes, 94), -1);
    EXPECT_EQ(TrayMenuItemAt(boxes, -1), -1);
}

TEST(TrayMenuGeometry, SeparatorLines)
{
    struct Case {
        EdgeRect Item;
        int ShadowY;
    };
    const Case cases[] = {
        {{0, 38, 120, 47}, 41},  // (38 + 47 - 2) / 2 = 41.5, cut to 41
        {{0, 10, 120, 20}, 14},
        {{0, 0, 120, 1}, 0},    // -1 / 2 truncates toward zero
        {{0, -3, 120, 0}, -2},  // -5 / 2 = -2.5, cut toward zero
    };
    for (const Case& test : cases) {
        const SeparatorLines lines = TrayMenuSeparatorLines(test.Item, 90);
        EXPECT_EQ(lines, (SeparatorLines{25, 112, test.ShadowY, test.ShadowY + 1})) << test.Item.Top;
    }
}

}  // namespace
