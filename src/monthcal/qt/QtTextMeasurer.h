#pragma once
#include "monthcal/TextMeasurer.h"

// Measures text with the fonts Qt will draw it in.
class QtTextMeasurer : public TextMeasurer {
public:
    TextSize Measure(const Font& font, std::string_view text) const override;
};
