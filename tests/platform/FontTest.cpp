/*
 * Tests when a font reports a change to its listener, and how colour numbers are laid out. The
 * fixture counts OnChange calls, so the tests can tell a real change from a setter that received
 * the value already held.
 */
#include "platform/Font.h"

#include <gtest/gtest.h>

namespace {

struct CountingFont : ::testing::Test {
    Font font{"Tahoma", 8, clWindowText};
    int changes = 0;
    void SetUp() override
    {
        font.OnChange = [this] { ++changes; };
    }
};

TEST_F(CountingFont, EachSetterReportsARealChangeOnce)
{
    font.SetName("Tahoma");
    font.SetSize(8);
    font.SetColor(clWindowText);
    font.SetStyle({});
    EXPECT_EQ(changes, 0) << "setting a value the font already has is no change";

    font.SetName("Arial");
    font.SetSize(12);
    font.SetColor(clRed);
    font.SetStyle(FontStyles(FontStyle::Bold).With(FontStyle::Italic));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Size(), 12);
    EXPECT_EQ(font.Color(), clRed);
    EXPECT_TRUE(font.Style().Has(FontStyle::Italic));
    EXPECT_FALSE(font.Style().Has(FontStyle::Underline));
}

TEST_F(CountingFont, NameIsCutToThirtyOneCharacters)
{
    font.SetName(std::string(40, 'x'));
    EXPECT_EQ(font.Name(), std::string(31, 'x'));
}

TEST_F(CountingFont, AssignCopiesAttributesAsOneChangeAndKeepsTheListener)
{
    const Font other("Arial", 12, clMaroon, FontStyle::StrikeOut);
    font.Assign(other);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(font.SameAttributes(other));
    font.Assign(other);
    EXPECT_EQ(changes, 1) << "assigning equal attributes is no change";
    // The temporary has no listener of its own; were OnChange copied along, the count would stay
    // at 1.
    font = Font("Tahoma", 9);
    EXPECT_EQ(changes, 2) << "copy assignment keeps reporting to this font's listener";
}

TEST(ColorNumbers, SystemColoursAreNegativeAndPlainColoursAreBGR)
{
    // System colours have the top bit set and an index below it: -2147483648 + 15 = -2147483633.
    EXPECT_EQ(clBtnFace, -2147483633);
    EXPECT_EQ(cl3DLight, -2147483626);
    EXPECT_EQ(clWindowText, -2147483640);
    EXPECT_TRUE(IsSystemColor(clBtnFace));
    EXPECT_FALSE(IsSystemColor(clNavy));
    // Red is the lowest byte and blue the highest, so FF, 80, 40 reads backwards as 0x4080FF.
    EXPECT_EQ(RGBColor(0xFF, 0x80, 0x40), 0x4080FF);
    EXPECT_EQ(RedOf(0x4080FF), 0xFF);
    EXPECT_EQ(BlueOf(0x4080FF), 0x40);
}

}  // namespace
