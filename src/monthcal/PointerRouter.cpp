/*
 * Turns mouse events into clicks, double clicks and button states on a panel tree. A left press
 * records its panel in HeldButton or ClickTarget; the release clears that record and fires OnClick
 * if the pointer is still inside. Moves keep HotButton and the held button's pressed look current.
 * The recorded pointers are not owned, so those panels must outlive the gesture.
 */
#include "monthcal/PointerRouter.h"

#include "monthcal/Panel.h"
#include "monthcal/SpeedButton.h"

namespace {

SpeedButton* AsButton(Panel* panel)
{
    return panel && panel->Kind() == PanelKind::Button ? static_cast<SpeedButton*>(panel) : nullptr;
}

bool Inside(const Panel& panel, int x, int y)
{
    return panel.RectInRoot().Contains(x, y);
}

}  // namespace

PointerRouter::PointerRouter(Panel& root)
    : Root(root)
{
}

void PointerRouter::MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    Panel* target = Root.PanelAt(x, y);
    if (!target)
        return;
    // Measured before any handler runs, so the local coordinates passed below refer to where the
    // panel stood at the press.
    const Rect area = target->RectInRoot();
    if (button == MouseButton::Left) {
        const bool second = shift.Has(ShiftFlag::Double);
        if (second && target->OnDblClick)
            target->OnDblClick(*target);
        if (SpeedButton* pressed = AsButton(target)) {
            HeldButton = pressed;
            pressed->SetDown(true);
        } else if (!second) {
            ClickTarget = target;
        }
    }
    if (target->OnMouseDown)
        target->OnMouseDown(*target, button, shift, x - area.Left, y - area.Top);
}

void PointerRouter::MouseUp(MouseButton button, ShiftState, int x, int y)
{
    if (button != MouseButton::Left)
        return;
    if (SpeedButton* released = HeldButton) {
        // Cleared before OnClick, so a handler that feeds further events here finds no press
        // pending.
        HeldButton = nullptr;
        released->SetDown(false);
        if (Inside(*released, x, y) && released->OnClick)
            released->OnClick(*released);
    } else if (Panel* clicked = ClickTarget) {
        ClickTarget = nullptr;
        if (Inside(*clicked, x, y) && clicked->OnClick)
            clicked->OnClick(*clicked);
    }
}

void PointerRouter::MouseMove(ShiftState, int x, int y)
{
    SetHotButton(AsButton(Root.PanelAt(x, y)));
    if (HeldButton)
        HeldButton->SetDown(Inside(*HeldButton, x, y));
}

void PointerRouter::MouseLeave()
{
    SetHotButton(nullptr);
}

void PointerRouter::SetHotButton(SpeedButton* button)
{
    // Moves within one button stop here; otherwise the old button is told before the new one, so
    // the two are not hot together.
    if (button == HotButton)
        return;
    if (HotButton)
        HotButton->SetMouseInControl(false);
    HotButton = button;
    if (HotButton)
        HotButton->SetMouseInControl(true);
}

PointerRouter::HintSpot PointerRouter::HintAt(int x, int y)
{
    if (!Root.ShowHint())
        return {};
    Panel* target = Root.PanelAt(x, y);
    for (const Panel* panel = target; panel; panel = panel->Parent()) {
        if (!panel->Hint().empty())
            return {panel->Hint(), target->RectInRoot()};
    }
    return {};
}
