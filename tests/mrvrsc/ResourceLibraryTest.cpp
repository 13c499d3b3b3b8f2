/*
 * Checks the built resource library through its exported functions: which names it answers to, how
 * it treats bad requests, and whether the pictures decode as the program needs them. The fixture
 * loads the library anew for each test and stops the test when that fails, since the helpers call
 * the resolved pointers directly. Most checks walk over ExpectedNames(), so that one set decides
 * what must be present.
 */
#include "ResourceLibrary.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <iterator>
#include <set>

namespace {

class ResourceLibrary : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Library.Loaded()) << Library.Error().toStdString(); }
    LoadedResourceLibrary Library;
};

TEST(ResourceLibraryFile, HasItsExactNameBesideTheProgram)
{
    // Comparing with the directory listing makes upper and lower case count, even on a file system
    // that ignores it when opening files.
    EXPECT_TRUE(QDir(QStringLiteral(MIRAVEL_PLUGIN_DIR)).entryList(QDir::Files).contains(QStringLiteral("mrvrsc.dll")));
}

TEST_F(ResourceLibrary, HoldsExactlyTheNamesTheProgramAsksFor)
{
    const std::vector<std::string> listed = Library.Names();
    const std::set<std::string> unique(listed.begin(), listed.end());
    // The set drops duplicates silently, so its size is compared with the list's before the
    // contents are.
    EXPECT_EQ(unique.size(), listed.size()) << "a name listed twice";
    EXPECT_EQ(unique, ExpectedNames());
    for (const std::string& name : ExpectedNames())
        EXPECT_FALSE(Library.Bytes(name.c_str()).isEmpty()) << name;
}

TEST_F(ResourceLibrary, AnswersNoForOtherNamesAndLeavesTheOutputsAlone)
{
    // The numbers lie just outside the valid ranges. The rest are near misses in spelling: a
    // leading zero, no number, a trailing space, a cut name and an empty one.
    for (const char* name : {"ICON_63", "ICON_99", "ICON_104", "ICON_200", "ICON_263", "ICON_300", "ICON_363",
                             "ICON_014", "ICON_", "ICON_1 ", "BITMAP_1", "BITMAP", ""}) {
        // Recognisable starting values, so a refused lookup that still wrote to its outputs would
        // show.
        const unsigned char* data = reinterpret_cast<const unsigned char*>("x");
        size_t size = 7;
        EXPECT_EQ(Library.Lookup(name, &data, &size), 0) << name;
        EXPECT_EQ(size, 7u);
        EXPECT_EQ(*data, 'x');
    }
    const unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_EQ(Library.Lookup(nullptr, &data, &size), 0);
    EXPECT_EQ(Library.Lookup("ICON_1", nullptr, &size), 0);
    EXPECT_EQ(Library.Lookup("ICON_1", &data, nullptr), 0);
    // Indexes count from 0, so the number of names is the first index past the end: 63 + 4 + 62 +
    // 62 icons and one bitmap make 192.
    EXPECT_EQ(Library.NameAt(ExpectedNames().size()), nullptr);
}

TEST_F(ResourceLibrary, NamesMatchWithoutRegardToCase)
{
    EXPECT_EQ(Library.Bytes("icon_14"), Library.Bytes("ICON_14"));
    EXPECT_EQ(Library.Bytes("Bitmap_0"), Library.Bytes("BITMAP_0"));
    // Equality alone would also hold if each lookup came back empty or gave the same icon, so two
    // different icons must differ.
    EXPECT_NE(Library.Bytes("ICON_14"), Library.Bytes("ICON_45"));
}

// The window's sizes, and the trays' at scales 1 and 2.
constexpr int IconSizes[] = {16, 20, 22, 24, 32, 40, 44, 48, 64};
constexpr std::size_t IconSizeCount = std::size(IconSizes);

TEST_F(ResourceLibrary, EveryIconCarriesAPictureForEachWindowAndTraySize)
{
    for (const std::string& name : ExpectedNames()) {
        if (name == "BITMAP_0")
            continue;
        const std::vector<QImage> images = IconImages(Library.Bytes(name.c_str()));
        // Has to stop here on a mismatch, because the loop indexes images by the position of the
        // size. That also fixes the order of the images in the file.
        ASSERT_EQ(images.size(), IconSizeCount) << name;
        const auto& sizes = IconSizes;
        for (std::size_t i = 0; i < IconSizeCount; ++i) {
            EXPECT_EQ(images[i].size(), QSize(sizes[i], sizes[i])) << name;
            EXPECT_TRUE(images[i].hasAlphaChannel()) << name;
            // A picture fills a good part of the square, and the corners
            // stay see-through.
            int covered = 0;
            const QImage argb = images[i].convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height(); ++y)
                for (int x = 0; x < argb.width(); ++x)
                    covered += qAlpha(argb.pixel(x, y)) >= 128 ? 1 : 0;
            // At 16 pixels the bound is 256 / 3 = 85, so at least 86 pixels must be half opaque or
            // more.
            EXPECT_GT(covered, sizes[i] * sizes[i] / 3) << name << " at " << sizes[i];
            EXPECT_LT(qAlpha(argb.pixel(0, 0)), 255) << name << " at " << sizes[i];
        }
    }
}

TEST_F(ResourceLibrary, EveryIconIsAPictureOfItsOwnAtEverySize)
{
    // Day numbers, Sunday looks, styles and fixed days all differ, also in
    // the tray's 16 pixels.
    for (std::size_t sizeIndex = 0; sizeIndex < IconSizeCount; ++sizeIndex) {
        // Equal pictures collapse into one entry, so the set is as large as the icon count only
        // when all 191 icons differ.
        std::set<QByteArray> pictures;
        int icons = 0;
        for (const std::string& name : ExpectedNames()) {
            if (name == "BITMAP_0")
                continue;
            // This format uses four bytes per pixel and needs no padding at the row ends, so
            // comparing the raw bytes compares the pixels and nothing else.
            const QImage image =
                IconImages(Library.Bytes(name.c_str())).at(sizeIndex).convertToFormat(QImage::Format_ARGB32);
            pictures.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            ++icons;
        }
        EXPECT_EQ(static_cast<int>(pictures.size()), icons) << "size index " << sizeIndex;
    }
}

TEST_F(ResourceLibrary, StripIsABitmapOfFourHundredThirtyFiveBySixtyFour)
{
    const QByteArray bytes = Library.Bytes("BITMAP_0");
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage strip = QImage::fromData(bytes, "BMP");
    // The loop below reads up to x 424 and y 35, which needs the size confirmed first.
    ASSERT_EQ(strip.size(), QSize(435, 64));
    // The part the annual window shows is not one flat colour.
    std::set<QRgb> colours;
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 425; ++x)
            colours.insert(strip.pixel(x, y));
    EXPECT_GT(colours.size(), 10u);
}

}  // namespace
