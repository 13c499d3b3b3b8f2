#include "monthcal/PointerRouter.h"

#include "monthcal/Panel.h"
#include "monthcal/SpeedButton.h"

namespace {

TSpeedButton* AsButton(TPanel* panel)
{
    return panel && panel->Kind() == TPanelKind::Button ? static_cast<TSpeedButton*>(panel) : nullptr;
}

bool Inside(const TPanel& panel, int x, int y)
{
    return panel.RectInRoot().Contains(x, y);
}

}  // namespace

TPointerRouter::TPointerRouter(TPanel& root)
    : Root(root)
{
}

void TPointerRouter::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TPanel* target = Root.PanelAt(x, y);
    if (!target)
        return;
    const TRect area = target->RectInRoot();
    if (button == TMouseButton::mbLeft) {
        const bool second = shift.Has(TShiftFlag::ssDouble);
        if (second && target->OnDblClick)
            target->OnDblClick(*target);
        if (TSpeedButton* pressed = AsButton(target)) {
            HeldButton = pressed;
            pressed->SetDown(true);
        } else if (!second) {
            ClickTarget = target;
        }
    }
    if (target->OnMouseDown)
        target->OnMouseDown(*target, button, shift, x - area.Left, y - area.Top);
}

void TPointerRouter::MouseUp(TMouseButton button, TShiftState, int x, int y)
{
    if (button != TMouseButton::mbLeft)
        return;
    if (TSpeedButton* released = HeldButton) {
        HeldButton = nullptr;
        released->SetDown(false);
        if (Inside(*released, x, y) && released->OnClick)
            released->OnClick(*released);
    } else if (TPanel* clicked = ClickTarget) {
        ClickTarget = nullptr;
        if (Inside(*clicked, x, y) && clicked->OnClick)
            clicked->OnClick(*clicked);
    }
}

void TPointerRouter::MouseMove(TShiftState, int x, int y)
{
    SetHotButton(AsButton(Root.PanelAt(x, y)));
    if (HeldButton)
        HeldButton->SetDown(Inside(*HeldButton, x, y));
}

void TPointerRouter::MouseLeave()
{
    SetHotButton(nullptr);
}

void TPointerRouter::SetHotButton(TSpeedButton* button)
{
    if (button == HotButton)
        return;
    if (HotButton)
        HotButton->SetMouseInControl(false);
    HotButton = button;
    if (HotButton)
        HotButton->SetMouseInControl(true);
}

TPointerRouter::THintSpot TPointerRouter::HintAt(int x, int y)
{
    if (!Root.ShowHint())
        return {};
    TPanel* target = Root.PanelAt(x, y);
    for (const TPanel* panel = target; panel; panel = panel->Parent()) {
        if (!panel->Hint().empty())
            return {panel->Hint(), target->RectInRoot()};
    }
    return {};
}
