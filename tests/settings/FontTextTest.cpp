/*
 * Checks the one-line text form of a font, "name,colour,flags,size", in both directions.
 * FontFromText changes a Font that already exists, so the tests start from known values and look
 * at what a text replaces, adds or leaves alone. FontToText then shows the whole result as one
 * string.
 */
#include "settings/FontText.h"

#include <gtest/gtest.h>

namespace {

TEST(FontText, DesignFontsWriteAndReadBackUnchanged)
{
    Font font("Tahoma", 8, clWindowText);
    EXPECT_EQ(FontToText(font), "Tahoma,-2147483640,0000,8");
    int changes = 0;
    // Set after construction, so the counter sees just the changes made by FontFromText; equal
    // values must raise none.
    font.OnChange = [&] { ++changes; };
    FontFromText(font, "Tahoma,-2147483640,0000,8");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(FontToText(font), "Tahoma,-2147483640,0000,8");
}

TEST(FontText, AllFieldsApply)
{
    Font font("Tahoma", 8, clWindowText);
    FontFromText(font, "Arial,255,1000,12");
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Color(), 0x0000FF);
    EXPECT_TRUE(font.Style().Has(FontStyle::Bold));
    EXPECT_FALSE(font.Style().Has(FontStyle::Italic));
    EXPECT_EQ(font.Size(), 12);
    EXPECT_EQ(FontToText(font), "Arial,255,1000,12");
}

TEST(FontText, StyleFlagsAreOnlyAdded)
{
    struct Case {
        const char* flags;
        bool bold, italic, underline, strikeOut;
    };
    // The flags stand for bold, italic, underline and strike-out by position, and a 1 sets one:
    // "x1y1" gives italic and strike-out, while "101" leaves strike-out unset.
    const Case cases[] = {
        {"10", false, false, false, false}, {"101", true, false, true, false},  {"0001", false, false, false, true},
        {"1111", true, true, true, true},   {"x1y1", false, true, false, true},
    };
    for (const Case& c : cases) {
        Font font("Tahoma", 8);
        FontFromText(font, std::string("Tahoma,0,") + c.flags + ",8");
        EXPECT_EQ(font.Style().Has(FontStyle::Bold), c.bold) << c.flags;
        EXPECT_EQ(font.Style().Has(FontStyle::Italic), c.italic) << c.flags;
        EXPECT_EQ(font.Style().Has(FontStyle::Underline), c.underline) << c.flags;
        EXPECT_EQ(font.Style().Has(FontStyle::StrikeOut), c.strikeOut) << c.flags;
    }

    Font bold("Tahoma", 8, clBlack, FontStyle::Bold);
    FontFromText(bold, "Tahoma,0,0000,8");
    EXPECT_TRUE(bold.Style().Has(FontStyle::Bold)) << "a 0 never takes a flag away";
}

TEST(FontText, MissingOrMalformedFields)
{
    // The values differ from the defaults of a failed read, which shows that the colour drops to 0
    // while size and style stay.
    Font bare("Tahoma", 9, clRed, FontStyle::Italic);
    FontFromText(bare, "Arial");
    EXPECT_EQ(bare.Name(), "Tahoma") << "without a comma the name part is empty";
    EXPECT_EQ(bare.Color(), 0);
    EXPECT_EQ(bare.Size(), 9);
    EXPECT_TRUE(bare.Style().Has(FontStyle::Italic));

    struct Case {
        const char* text;
        ColorNumber color;
        int size;
    };
    // A bad colour still yields its digits, without the sign: "-5x" gives 5. A bad size, as in
    // "10pt" or "10,extra", keeps the old 9.
    const Case cases[] = {
        {"Tahoma,,0000,8", 0, 8},
        {"Tahoma,12ab,0000,10pt", 12, 9},
        {"Tahoma,-5x,0000,10,extra", 5, 9},
        {"Tahoma,$FF,0000, 11", 255, 11},
    };
    for (const Case& c : cases) {
        Font font("Tahoma", 9, clRed);
        FontFromText(font, c.text);
        EXPECT_EQ(font.Color(), c.color) << c.text;
        EXPECT_EQ(font.Size(), c.size) << c.text;
    }
}

}  // namespace
