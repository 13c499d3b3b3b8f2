#include "platform/DisplayLoss.h"

#include <array>

bool SaysDisplayConnectionLost(std::string_view message)
{
    // The openings of the messages of Qt 6's xcb platform (its connection
    // check, and its handler of Xlib's input/output errors) and of its
    // Wayland client (a broken pipe, and any other fatal error).
    static constexpr std::array<std::string_view, 3> Openings = {
        "The X11 connection broke",
        "The Wayland connection broke",
        "The Wayland connection experienced a fatal error",
    };
    for (const std::string_view opening : Openings) {
        if (message.starts_with(opening))
            return true;
    }
    return false;
}
