#pragma once
#include "commands/AnnualWindowPort.h"
#include "commands/MainWindowPort.h"

#include <string>

// What the tray commands work on: the main window, the annual window (null
// until it exists) with the flag that says it is meant to be on screen, and
// whether the desktop has a tray to hide into at all.
struct TrayCommandTargets {
    MainWindowPort& Window;
    AnnualWindowPort* Annual = nullptr;
    bool AnnualWindowShown = false;
    bool TrayAvailable = true;
};

// Left button on the tray icon: the window comes back, also out of the
// minimised state, and to the front; the annual window with it when it is
// meant to be on screen.
void TrayLeftButton(const TrayCommandTargets& targets);

// The tray menu's first item: hides the windows when the main window is
// visible, brings them back otherwise. Gives the item's new caption.
// Without a tray the main window is minimised instead of hidden, so there is
// always a way back to it.
std::string TrayToggleWindow(const TrayCommandTargets& targets);

// The context menu's item: hides the windows (minimises without a tray).
void SendToTray(const TrayCommandTargets& targets);
