#include "platform/ScreenPlacement.h"

#include <algorithm>

namespace {

// The start of a span of that length moved inside [low, high), the start
// winning when the span is longer than the room.
int MoveInside(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

}  // namespace

Point PlaceWhollyInside(const EdgeRect& window, const EdgeRect& area)
{
    return {MoveInside(window.Left, window.Width(), area.Left, area.Right),
            MoveInside(window.Top, window.Height(), area.Top, area.Bottom)};
}
