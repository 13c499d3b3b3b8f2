#include "platform/DisplayLoss.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    const char* Message;
    bool Lost;
};

TEST(SaysDisplayConnectionLost, TheXcbAndWaylandPlatformsLastWordsAndNothingElse)
{
    const MessageCase cases[] = {
        // Qt's xcb platform: its connection check and its Xlib error handler.
        {"The X11 connection broke (error 1). Did the X11 server die?", true},
        {"The X11 connection broke: I/O error (code 1)", true},
        // Qt's Wayland client: the compositor gone, or any fatal error.
        {"The Wayland connection broke. Did the Wayland compositor die?", true},
        {"The Wayland connection experienced a fatal error: Protocol error", true},
        // Warnings the program lives on after.
        {"qt.qpa.xcb: QXcbConnection: XCB error: 3 (BadWindow)", false},
        {"The X11 connection", false},
        {"Wayland does not support QWindow::requestActivate()", false},
        {"QSystemTrayIcon::setVisible: No Icon set", false},
        {"Warning: The X11 connection broke", false},
        {"", false},
    };
    for (const MessageCase& test : cases)
        EXPECT_EQ(SaysDisplayConnectionLost(test.Message), test.Lost) << test.Message;
}

}  // namespace
