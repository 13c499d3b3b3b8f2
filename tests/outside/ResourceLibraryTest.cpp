#include "outside/ResourceLibrary.h"
#include "outside/PluginFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder holding one fixture library under the resource library's name.
class ResourceFolder : public PluginFolder {
public:
    explicit ResourceFolder(const char* fixture)
        : PluginFolder(fixture, "mrvrsc.dll")
    {
    }
};

TEST(ResourceLibrary, PicturesOutliveTheLibrary)
{
    const ResourceFolder folder("ResourcesWithLookup");
    const ResourceLibrary library(folder.Folders());
    // Each call has freed the library by the time it returns.
    const QIcon icon = library.Icon(7);
    const QPixmap strip = library.Picture("BITMAP_0");

    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(255, 0, 0));
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), QSize(435, 64));
    EXPECT_EQ(strip.toImage().pixelColor(400, 30), QColor(0, 0, 255));
}

TEST(ResourceLibrary, MissingPicturesAreNull)
{
    const ResourceFolder withLookup("ResourcesWithLookup");
    EXPECT_TRUE(ResourceLibrary(withLookup.Folders()).Icon(8).isNull()) << "a name the library lacks";
    EXPECT_TRUE(ResourceLibrary(withLookup.Folders()).Picture("BITMAP_1").isNull());

    const ResourceFolder lacking("ResourcesWithoutLookup");
    const ResourceFolder empty(nullptr);
    for (const ResourceFolder* folder : {&lacking, &empty}) {
        const ResourceLibrary library(folder->Folders());
        EXPECT_TRUE(library.Icon(7).isNull());
        EXPECT_TRUE(library.Picture("BITMAP_0").isNull());
    }
}

TEST(ResourceLibrary, TheRealLibraryHandsOutIconsInEverySizeAndTheStrip)
{
    const ResourceLibrary library({QStringLiteral(REAL_PLUGIN_DIR)});
    const QIcon icon = library.Icon(15);
    ASSERT_FALSE(icon.isNull()) << "mrvrsc.dll should lie in " REAL_PLUGIN_DIR;
    // A picture for each size a window or a tray shows it at, at scales 1
    // and 2, so none is scaled down from a larger one.
    QList<QSize> sizes;
    for (const int side : {16, 20, 22, 24, 32, 40, 44, 48, 64})
        sizes << QSize(side, side);
    EXPECT_EQ(icon.availableSizes(), sizes);
    EXPECT_EQ(library.Picture("BITMAP_0").size(), QSize(435, 64));
    EXPECT_TRUE(library.Icon(63).isNull());
}

}  // namespace
