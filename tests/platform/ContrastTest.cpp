/*
 * Tests the contrast ratio between two colours and the text colour that is moved until it reads on
 * its ground. The ratio is checked against fixed values and against a floating-point reference
 * built here; ReferenceLinear feeds ReferenceRatio, which in turn decides where the reference
 * blend stops. ReadableTextColor is compared with that blend on random pairs, and checked on named
 * cases for direction, hue and smallest move. The random pairs come from fixed seeds, so a failure
 * repeats on the next run.
 */
#include "platform/Contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace {

constexpr ColorNumber Black = RGBColor(0, 0, 0);
constexpr ColorNumber White = RGBColor(255, 255, 255);
constexpr ColorNumber Maroon = RGBColor(0x80, 0, 0);
constexpr ColorNumber Gray = RGBColor(0x80, 0x80, 0x80);
// The bytes run blue, green, red from the top: here red 0x34, green 0x3D, blue 0x35, and in
// TodayOrange red 0xFF, green 0x80, blue 0x40.
constexpr ColorNumber IndirectText = 0x353D34;
constexpr ColorNumber TodayOrange = 0x4080FF;
constexpr ColorNumber DarkLight = RGBColor(0x4F, 0x4F, 0x4F);  // a dark scheme's 3-D light colour

TEST(ContrastRatio, MatchesTheSrgbReferenceValues)
{
    struct Case {
        ColorNumber First;
        ColorNumber Second;
        double Expected;
    };
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21 in either order, and a colour on itself
    // gives 1, the lowest ratio there is.
    const Case cases[] = {
        {Black, White, 21.0},
        {White, Black, 21.0},
        {Gray, Gray, 1.0},
        {RGBColor(0x76, 0x76, 0x76), White, 4.54},  // the lightest grey that reads on white
        {RGBColor(0x77, 0x77, 0x77), White, 4.48},
        {Maroon, White, 10.95},
        {RGBColor(0, 0, 255), White, 8.59},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.First, c.Second), c.Expected, 0.01) << std::hex << c.First << " on " << c.Second;
}

// The ratio and the text colour as the textbook formulas give them with
// the maths library's power and rounding, against which the table and the
// whole-number blend must not differ.
double ReferenceLinear(int channel)
{
    const double value = channel / 255.0;
    // Levels up to 10 take the straight part, as 10 / 255 is 0.0392; from 11, at 0.0431, the power
    // applies.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double ReferenceRatio(ColorNumber first, ColorNumber second)
{
    const auto luminance = [](ColorNumber c) {
        return 0.2126 * ReferenceLinear(RedOf(c)) + 0.7152 * ReferenceLinear(GreenOf(c)) +
               0.0722 * ReferenceLinear(BlueOf(c));
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(ContrastRatio, EveryChannelLevelMatchesThePowerFormula)
{
    for (int level = 0; level < 256; ++level) {
        for (const ColorNumber color :
             {RGBColor(level, 0, 0), RGBColor(0, level, 0), RGBColor(0, 0, level), RGBColor(level, level, level)}) {
            // Black has luminance 0, so the ratio is 20 times the colour's luminance plus 1 and
            // shows an error in a single channel level directly. The tolerance scales with the
            // ratio.
            const double expected = ReferenceRatio(color, Black);
            EXPECT_NEAR(ContrastRatio(color, Black), expected, expected * 1e-13) << std::hex << color;
        }
    }
}

TEST(ReadableTextColor, MovesTheColourAsTheRoundedBlendFormulaDoes)
{
    const auto blend = [](int from, int to, int step) {
        // lround takes halves away from zero in both directions: from 32 to 0 at step 1 the move
        // is -0.5, which becomes -1 and gives 31.
        return from + static_cast<int>(std::lround(static_cast<double>((to - from) * step) / 64));
    };
    const auto reference = [&](ColorNumber text, ColorNumber ground) {
        // Equal colours come back untouched although their ratio is 1, so text drawn in its
        // ground's colour stays hidden.
        if (text == ground || ReferenceRatio(text, ground) >= ReadableContrast)
            return text;
        // The ratios of a ground to black and to white multiply to 21, so the larger is at least
        // the root of 21, about 4.58. The chosen end therefore reads even when no step before it
        // does.
        const ColorNumber toward = ReferenceRatio(Black, ground) >= ReferenceRatio(White, ground) ? Black : White;
        for (int step = 1; step < 64; ++step) {
            const ColorNumber moved =
                RGBColor(blend(RedOf(text), RedOf(toward), step), blend(GreenOf(text), GreenOf(toward), step),
                         blend(BlueOf(text), BlueOf(toward), step));
            if (ReferenceRatio(moved, ground) >= ReadableContrast)
                return moved;
        }
        return toward;
    };
    std::mt19937 random(7);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto any = [&] { return RGBColor(channel(random), channel(random), channel(random)); };
    for (int round = 0; round < 20000; ++round) {
        const ColorNumber text = any();
        const ColorNumber ground = any();
        ASSERT_EQ(ReadableTextColor(text, ground), reference(text, ground)) << std::hex << text << " on " << ground;
    }
}

int Lightness(ColorNumber color)
{
    // A plain sum is enough to tell the direction, since a blend toward black or white never moves
    // two channels opposite ways.
    return RedOf(color) + GreenOf(color) + BlueOf(color);
}

TEST(ReadableTextColor, MovesOnlyWhatDoesNotRead)
{
    enum class Change { None, Lighter, Darker };
    struct Case {
        const char* Name;
        ColorNumber Text;
        ColorNumber Ground;
        Change Expected;
    };
    const Case cases[] = {
        {"maroon on a light scheme's 3-D light", Maroon, RGBColor(0xE3, 0xE3, 0xE3), Change::None},
        {"maroon on a dark scheme's 3-D light", Maroon, DarkLight, Change::Lighter},
        {"dark window text on today's orange", Black, TodayOrange, Change::None},
        {"light window text on today's orange", White, TodayOrange, Change::Darker},
        {"the indirect days' text on grey", IndirectText, Gray, Change::Darker},
        {"light text on a dark button face", RGBColor(0xFF, 0xFF, 0xFF), RGBColor(0x35, 0x35, 0x35), Change::None},
        {"dark text on a dark button face", RGBColor(0x20, 0x20, 0x20), RGBColor(0x35, 0x35, 0x35), Change::Lighter},
        {"a number hidden in its ground", Gray, Gray, Change::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const ColorNumber drawn = ReadableTextColor(c.Text, c.Ground);
        switch (c.Expected) {
        case Change::None:
            EXPECT_EQ(drawn, c.Text);
            break;
        case Change::Lighter:
            EXPECT_GT(Lightness(drawn), Lightness(c.Text));
            EXPECT_GE(ContrastRatio(drawn, c.Ground), ReadableContrast);
            break;
        case Change::Darker:
            EXPECT_LT(Lightness(drawn), Lightness(c.Text));
            EXPECT_GE(ContrastRatio(drawn, c.Ground), ReadableContrast);
            break;
        }
    }
}

// Moved toward white, maroon stays a red (a pink), not a grey or white.
TEST(ReadableTextColor, KeepsTheHueAndMovesNoFurtherThanNeeded)
{
    const ColorNumber drawn = ReadableTextColor(Maroon, DarkLight);
    EXPECT_GT(RedOf(drawn), GreenOf(drawn) + 20);
    EXPECT_EQ(GreenOf(drawn), BlueOf(drawn));
    EXPECT_NE(drawn, White);
    // A colour a little nearer the original does not read yet.
    const ColorNumber nearer = RGBColor(RedOf(drawn) - 4, GreenOf(drawn) - 4, BlueOf(drawn) - 4);
    // One blend step raises green and blue by 255 / 64, about 4, and red by 127 / 64, about 2, so
    // taking 4 off each channel goes back roughly one step, or two for red.
    EXPECT_LT(ContrastRatio(nearer, DarkLight), ReadableContrast);
}

TEST(ReadableTextColor, AnyPairEndsReadableOrUntouched)
{
    std::mt19937 random(20);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto any = [&] { return RGBColor(channel(random), channel(random), channel(random)); };
    for (int round = 0; round < 20000; ++round) {
        const ColorNumber text = any();
        const ColorNumber ground = any();
        const ColorNumber drawn = ReadableTextColor(text, ground);
        if (ContrastRatio(text, ground) >= ReadableContrast)
            ASSERT_EQ(drawn, text) << std::hex << text << " on " << ground;
        else
            ASSERT_GE(ContrastRatio(drawn, ground), ReadableContrast) << std::hex << text << " on " << ground;
    }
}

}  // namespace
