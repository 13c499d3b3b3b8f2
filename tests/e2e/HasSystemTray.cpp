// Tells whether a system tray runs on the display: exit status 0 when the
// tray's selection of screen 0 has an owner, 1 when not.
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("cannot open display\n", stderr);
        return 2;
    }
    const Atom traySelection = XInternAtom(display, "_NET_SYSTEM_TRAY_S0", False);
    const bool owned = XGetSelectionOwner(display, traySelection) != None;
    XCloseDisplay(display);
    return owned ? 0 : 1;
}
