#pragma once
#include <optional>
#include <string>
#include <string_view>

// Which windowing platform the program asks Qt for, from the environment it
// starts in (each value null when the variable is unset).
//
// The program keeps its windows' places in screen coordinates and opens its
// menus at screen points; a native Wayland client is given neither. Where a
// Wayland session also offers X11 (Xwayland), the X11 platform is preferred,
// with Wayland as the fallback should the X server not answer. A platform the
// user named in QT_QPA_PLATFORM is kept.
// Gives the value for QT_QPA_PLATFORM, or nothing to leave Qt's own choice.
std::optional<std::string> PreferredPlatform(const char* qtPlatform, const char* x11Display,
                                             const char* waylandDisplay);

// Whether the platform of that name reports where top-level windows are.
// Wayland does not: a window's position there is whatever Qt assumes, and
// must never be written over a stored place.
bool PlatformReportsWindowPlaces(std::string_view platformName);
