#include "platform/DisplayPlatform.h"

namespace {

bool Set(const char* value)
{
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> PreferredPlatform(const char* qtPlatform, const char* x11Display, const char* waylandDisplay)
{
    if (Set(qtPlatform) || !Set(x11Display) || !Set(waylandDisplay))
        return std::nullopt;
    // Qt tries the names in turn and takes the first that starts.
    return "xcb;wayland";
}

bool PlatformReportsWindowPlaces(std::string_view platformName)
{
    // "wayland", "wayland-egl", "wayland-brcm" and the rest of the family.
    return !platformName.starts_with("wayland");
}
