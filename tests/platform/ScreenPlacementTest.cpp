#include "platform/ScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

// A 1024 x 768 screen at a scale of 2 offers 512 x 384 of the windows'
// pixels, less a panel along its top here.
constexpr EdgeRect ScaledScreen{0, 16, 512, 384};

struct PlacementCase {
    const char* What;
    EdgeRect Window;
    Point Expected;
};

TEST(ScreenPlacement, WindowsMoveWhollyOntoTheAvailableArea)
{
    const PlacementCase cases[] = {
        {"inside already: stays", {40, 40, 290, 240}, {40, 40}},
        {"the main window's design place at a scale of 2", {47, 373, 297, 573}, {47, 184}},
        {"off the right edge", {400, 100, 650, 300}, {262, 100}},
        {"off the left and top edges", {-30, 0, 220, 200}, {0, 16}},
        {"exactly filling the area", {0, 16, 512, 384}, {0, 16}},
        {"taller than the area: its top stays reachable", {132, 112, 558, 532}, {86, 16}},
        {"wider and taller than the area", {-100, -100, 900, 900}, {0, 16}},
    };
    for (const PlacementCase& c : cases)
        EXPECT_EQ(PlaceWhollyInside(c.Window, ScaledScreen), c.Expected) << c.What;
}

}  // namespace
