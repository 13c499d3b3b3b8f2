#include "monthcal/SpeedButton.h"

TSpeedButton::TSpeedButton()
    : TPanel(TPanelKind::Button)
{
}

void TSpeedButton::SetFlat(bool flat)
{
    if (flat == FlatValue)
        return;
    FlatValue = flat;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool transparent)
{
    if (transparent == TransparentValue)
        return;
    TransparentValue = transparent;
    Invalidate();
}

void TSpeedButton::SetGlyph(const TGlyph& glyph)
{
    if (glyph == GlyphValue)
        return;
    GlyphValue = glyph;
    Invalidate();
}

void TSpeedButton::SetDown(bool down)
{
    if (down == DownValue)
        return;
    DownValue = down;
    Invalidate();
}

void TSpeedButton::SetMouseInControl(bool inside)
{
    if (inside == MouseInControlValue)
        return;
    MouseInControlValue = inside;
    Invalidate();
}

TmxCalendarButton::TmxCalendarButton(std::string_view defaultCaption)
    : DefaultCaptionValue(defaultCaption)
{
    SetCaption(defaultCaption);
}
