#pragma once
#include <string_view>

// Whether a message of Qt's display platform says that the connection to
// the display is gone for good: the X server or the Wayland compositor died,
// or the session ended. Qt's X11 and Wayland platforms end the program right
// after saying it (exit or _exit), without closing a window.
bool SaysDisplayConnectionLost(std::string_view message);
