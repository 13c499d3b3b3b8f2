/*
 * Scales fixed metrics by point size, multiplying before dividing: five characters at 10 points
 * measure 37 by 16 by default.
 */
#include "monthcal/TextMeasurer.h"

namespace {
constexpr int ReferencePointSize = 8;
}

TextSize FixedTextMeasurer::Measure(const Font& font, std::string_view text) const
{
    const int size = font.Size() > 0 ? font.Size() : ReferencePointSize;
    return {static_cast<int>(text.size()) * CharacterWidth * size / ReferencePointSize,
            LineHeight * size / ReferencePointSize};
}
