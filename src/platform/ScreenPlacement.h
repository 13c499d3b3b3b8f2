#pragma once
#include "platform/Geometry.h"

// The top-left corner that puts a window, given by its outer rectangle,
// wholly inside a screen's available area, moved as little as possible. A
// window larger than the area keeps its top-left corner inside it, so its
// title bar can still be reached.
Point PlaceWhollyInside(const EdgeRect& window, const EdgeRect& area);
