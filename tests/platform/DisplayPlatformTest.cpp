/*
 * Tests two decisions about Qt's display platform: which one to ask for, and whether a given one
 * can tell where windows lie. The first takes three environment values as plain arguments, so the
 * table can try combinations without changing the process's environment. The second goes by the
 * platform's name alone.
 */
#include "platform/DisplayPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct PlatformCase {
    const char* QtPlatform;
    const char* X11Display;
    const char* WaylandDisplay;
    // No value means that nothing is asked for and Qt chooses. An unset variable is a null
    // pointer, and the cases expect it to act like an empty one.
    std::optional<std::string> Expected;
};

TEST(PreferredPlatform, AsksForX11OnlyInAWaylandSessionThatOffersItAndWhereTheUserChoseNothing)
{
    const PlatformCase cases[] = {
        // A Wayland session with Xwayland: X11 first, Wayland should it fail.
        {nullptr, ":0", "wayland-0", "xcb;wayland"},
        {"", ":1", "wayland-1", "xcb;wayland"},
        // The user's choice stands, whatever it is.
        {"wayland", ":0", "wayland-0", std::nullopt},
        {"xcb", ":0", "wayland-0", std::nullopt},
        {"offscreen", ":0", "wayland-0", std::nullopt},
        // Wayland alone, X11 alone, neither: Qt's own choice.
        {nullptr, nullptr, "wayland-0", std::nullopt},
        {nullptr, "", "wayland-0", std::nullopt},
        {nullptr, ":0", nullptr, std::nullopt},
        {nullptr, ":0", "", std::nullopt},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const PlatformCase& c : cases) {
        // Adding a null pointer to a std::string is undefined, so unset variables are replaced by
        // a word, which also tells them from empty ones.
        SCOPED_TRACE(std::string("QT_QPA_PLATFORM=") + (c.QtPlatform ? c.QtPlatform : "(unset)") +
                     " DISPLAY=" + (c.X11Display ? c.X11Display : "(unset)") +
                     " WAYLAND_DISPLAY=" + (c.WaylandDisplay ? c.WaylandDisplay : "(unset)"));
        EXPECT_EQ(PreferredPlatform(c.QtPlatform, c.X11Display, c.WaylandDisplay), c.Expected);
    }
}

TEST(PlatformReportsWindowPlaces, OnlyTheWaylandFamilyHidesWhereWindowsAre)
{
    for (const char* name : {"wayland", "wayland-egl", "wayland-brcm"})
        EXPECT_FALSE(PlatformReportsWindowPlaces(name)) << name;
    for (const char* name : {"xcb", "windows", "cocoa", "offscreen", "vnc", ""})
        EXPECT_TRUE(PlatformReportsWindowPlaces(name)) << name;
}

}  // namespace
