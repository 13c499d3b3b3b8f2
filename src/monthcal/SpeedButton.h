#pragma once
#include "monthcal/Glyph.h"
#include "monthcal/Panel.h"

#include <string>
#include <string_view>

// A push button drawn with a caption or a glyph. A flat one shows its edge
// only under the pointer or while pressed; a transparent one lets its
// parent's background show through.
class SpeedButton : public Panel {
public:
    SpeedButton();

    bool Flat() const { return FlatValue; }
    void SetFlat(bool flat);
    bool Transparent() const { return TransparentValue; }
    void SetTransparent(bool transparent);
    const ButtonGlyph& Glyph() const { return GlyphValue; }
    void SetGlyph(const ButtonGlyph& glyph);

    // Drawn pressed: held down by the left button with the pointer on it.
    bool Down() const { return DownValue; }
    void SetDown(bool down);
    // The pointer is over the button.
    bool MouseInControl() const { return MouseInControlValue; }
    void SetMouseInControl(bool inside);

private:
    bool FlatValue = false;
    bool TransparentValue = false;
    ButtonGlyph GlyphValue;
    bool DownValue = false;
    bool MouseInControlValue = false;
};

// The month calendar's navigation button: a speed button that remembers
// the text it shows when it has no glyph.
class CalendarButton : public SpeedButton {
public:
    explicit CalendarButton(std::string_view defaultCaption);
    const std::string& DefaultCaption() const { return DefaultCaptionValue; }

private:
    std::string DefaultCaptionValue;
};
