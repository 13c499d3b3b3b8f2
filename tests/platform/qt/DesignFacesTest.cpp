#include "platform/qt/DesignFaces.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The stand-ins come with fonts-wine, which the package list installs.
TEST(DesignFaces, MissingFacesAreRegisteredAndThenUsed)
{
    for (const DesignFace& face : DesignFaces()) {
        for (const QString& file : face.Files)
            ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
    const QStringList added = RegisterMissingFaces();
    for (const char* family : {"Tahoma", "MS Sans Serif"}) {
        const QString name = QString::fromLatin1(family);
        EXPECT_TRUE(QFontDatabase::hasFamily(name)) << family;
        EXPECT_EQ(QFontInfo(QFont(name, 8)).family(), name) << family;
    }
    // Once there, nothing is added again.
    EXPECT_TRUE(RegisterMissingFaces().isEmpty());
    for (const QString& family : added)
        EXPECT_TRUE(family == "Tahoma" || family == "MS Sans Serif") << family.toStdString();
}

TEST(DesignFaces, PresentFacesAndMissingFilesAddNothing)
{
    const QString tahoma = DesignFaces().front().Files.front();
    EXPECT_TRUE(RegisterMissingFaces({{QStringLiteral("DejaVu Sans"), {tahoma}}}).isEmpty());
    EXPECT_TRUE(
        RegisterMissingFaces({{QStringLiteral("No Such Face"), {QStringLiteral("/no/such/face.ttf")}}}).isEmpty());
    EXPECT_FALSE(QFontDatabase::hasFamily(QStringLiteral("No Such Face")));
}

}  // namespace
