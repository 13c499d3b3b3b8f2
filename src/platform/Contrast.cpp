#include "platform/Contrast.h"

#include <cmath>

namespace {

// How finely the text colour moves toward black or white.
constexpr int BlendSteps = 64;

double Linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(TColor color)
{
    return 0.2126 * Linear(RedOf(color)) + 0.7152 * Linear(GreenOf(color)) + 0.0722 * Linear(BlueOf(color));
}

int Blend(int from, int to, int step)
{
    return from + static_cast<int>(std::lround(static_cast<double>((to - from) * step) / BlendSteps));
}

}  // namespace

double ContrastRatio(TColor first, TColor second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::fmax(a, b) + 0.05) / (std::fmin(a, b) + 0.05);
}

TColor ReadableTextColor(TColor text, TColor ground, double least)
{
    if (text == ground || ContrastRatio(text, ground) >= least)
        return text;
    constexpr TColor black = RGBColor(0, 0, 0);
    constexpr TColor white = RGBColor(255, 255, 255);
    const TColor toward = ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
    for (int step = 1; step < BlendSteps; ++step) {
        const TColor moved =
            RGBColor(Blend(RedOf(text), RedOf(toward), step), Blend(GreenOf(text), GreenOf(toward), step),
                     Blend(BlueOf(text), BlueOf(toward), step));
        if (ContrastRatio(moved, ground) >= least)
            return moved;
    }
    return toward;
}
