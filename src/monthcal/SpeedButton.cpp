/*
 * Each setter returns early when the value is unchanged and otherwise stores it before calling
 * Invalidate, so repeated mouse moves over a button request no extra repaint.
 */
#include "monthcal/SpeedButton.h"

SpeedButton::SpeedButton()
    : Panel(PanelKind::Button)
{
}

void SpeedButton::SetFlat(bool flat)
{
    if (flat == FlatValue)
        return;
    FlatValue = flat;
    Invalidate();
}

void SpeedButton::SetTransparent(bool transparent)
{
    if (transparent == TransparentValue)
        return;
    TransparentValue = transparent;
    Invalidate();
}

void SpeedButton::SetGlyph(const ButtonGlyph& glyph)
{
    if (glyph == GlyphValue)
        return;
    GlyphValue = glyph;
    Invalidate();
}

void SpeedButton::SetDown(bool down)
{
    if (down == DownValue)
        return;
    DownValue = down;
    Invalidate();
}

void SpeedButton::SetMouseInControl(bool inside)
{
    if (inside == MouseInControlValue)
        return;
    MouseInControlValue = inside;
    Invalidate();
}

CalendarButton::CalendarButton(std::string_view defaultCaption)
    : DefaultCaptionValue(defaultCaption)
{
    // Starts the caption equal to the default; a later SetCaption leaves DefaultCaption as it was.
    SetCaption(defaultCaption);
}
