#include "platform/Contrast.h"

#include <algorithm>
#include <array>

namespace {

// How finely the text colour moves toward black or white.
constexpr int BlendSteps = 64;

// The fifth root of a value in (0, 1], by Newton's method from 1: the
// iterates fall toward the root and stop when they no longer do.
constexpr double FifthRoot(double value)
{
    double root = 1.0;
    for (;;) {
        const double fourth = root * root * root * root;
        const double next = (4.0 * root + value / fourth) / 5.0;
        if (next >= root)
            return root;
        root = next;
    }
}

// The sRGB transfer curve undone: a channel's linear light.
constexpr double Linear(int channel)
{
    const double value = channel / 255.0;
    if (value <= 0.04045)
        return value / 12.92;
    // x^2.4 as x^2 times the fifth root of x^2.
    const double base = (value + 0.055) / 1.055;
    const double square = base * base;
    return square * FifthRoot(square);
}

// All 256 worked out while compiling: contrast is asked for as colours are
// set at start, and the table spares the start the maths library's power
// function, whose code sits far from the rest that the start runs.
constexpr std::array<double, 256> LinearChannels = [] {
    std::array<double, 256> table{};
    for (int channel = 0; channel < 256; ++channel)
        table[static_cast<size_t>(channel)] = Linear(channel);
    return table;
}();

double Luminance(ColorNumber color)
{
    const auto linear = [](int channel) { return LinearChannels[static_cast<size_t>(channel)]; };
    return 0.2126 * linear(RedOf(color)) + 0.7152 * linear(GreenOf(color)) + 0.0722 * linear(BlueOf(color));
}

// from + (to - from) * step / BlendSteps, rounded half away from zero, in
// whole numbers.
int Blend(int from, int to, int step)
{
    const int scaled = (to - from) * step;
    const int moved = scaled >= 0 ? (scaled + BlendSteps / 2) / BlendSteps : -((-scaled + BlendSteps / 2) / BlendSteps);
    return from + moved;
}

}  // namespace

double ContrastRatio(ColorNumber first, ColorNumber second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ColorNumber ReadableTextColor(ColorNumber text, ColorNumber ground, double least)
{
    if (text == ground || ContrastRatio(text, ground) >= least)
        return text;
    constexpr ColorNumber black = RGBColor(0, 0, 0);
    constexpr ColorNumber white = RGBColor(255, 255, 255);
    const ColorNumber toward = ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
    for (int step = 1; step < BlendSteps; ++step) {
        const ColorNumber moved =
            RGBColor(Blend(RedOf(text), RedOf(toward), step), Blend(GreenOf(text), GreenOf(toward), step),
                     Blend(BlueOf(text), BlueOf(toward), step));
        if (ContrastRatio(moved, ground) >= least)
            return moved;
    }
    return toward;
}
