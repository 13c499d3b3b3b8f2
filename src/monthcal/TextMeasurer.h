#pragma once
#include "platform/Font.h"

#include <string_view>

struct TextSize {
    int Width = 0;
    int Height = 0;
};

// Measures text the way it will be drawn, so that controls sized to their
// text (the calendar's date label) can be laid out without a screen.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of the text on one line, and the height of a line of the font.
    virtual TextSize Measure(const Font& font, std::string_view text) const = 0;
};

// Every character the same width and every line the same height, scaled
// with the font's point size from the figures given for 8 points. Stands in
// until a real measurer is attached, and gives tests exact numbers.
class FixedTextMeasurer : public TextMeasurer {
public:
    constexpr FixedTextMeasurer(int characterWidth = 6, int lineHeight = 13)
        : CharacterWidth(characterWidth)
        , LineHeight(lineHeight)
    {
    }
    TextSize Measure(const Font& font, std::string_view text) const override;

private:
    int CharacterWidth;
    int LineHeight;
};
