#pragma once

// Tells the desktop which launcher belongs to this program's windows, so
// docks and Wayland compositors show the launcher's name and icon for them.
void ApplyDesktopIdentity();
