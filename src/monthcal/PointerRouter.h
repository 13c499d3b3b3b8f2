#pragma once
#include "monthcal/Geometry.h"
#include "platform/Mouse.h"

#include <string_view>

class Panel;
class SpeedButton;

// Hands the mouse to a panel tree the way a windowing platform does: a
// press goes to the panel under the pointer; a left press and release on
// the same panel is its click (a second press of a double click fires the
// panel's double click instead and starts no click); buttons click on each
// release over them, show pressed while held and show the pointer over
// them. Coordinates are the root's.
class PointerRouter {
public:
    explicit PointerRouter(Panel& root);

    void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    void MouseMove(ShiftState shift, int x, int y);
    void MouseLeave();

    // The hint to show for the point: the text of the panel under it or
    // of its nearest ancestor with one, and the area (the panel under the
    // point) in which the hint stays valid. Empty when the root shows no hints.
    struct HintSpot {
        std::string_view Text;
        Rect Area;
    };
    HintSpot HintAt(int x, int y);

private:
    void SetHotButton(SpeedButton* button);

    Panel& Root;
    Panel* ClickTarget = nullptr;
    SpeedButton* HeldButton = nullptr;
    SpeedButton* HotButton = nullptr;
};
