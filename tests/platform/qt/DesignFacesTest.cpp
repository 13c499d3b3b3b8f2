#include "platform/qt/DesignFaces.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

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
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    for (const char* family : {"Tahoma", "MS Sans Serif"}) {
        SCOPED_TRACE(family);
        const QString name = QString::fromLatin1(family);
        const QFontInfo shown(QFont(name, 8));
        EXPECT_TRUE(shown.family() == name || shown.family() == "Tahoma") << shown.family().toStdString();
        // An outline face: it scales and it turns bold.
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(shown.family())) << shown.family().toStdString();
        QFont bold(name, 8);
        bold.setBold(true);
        EXPECT_TRUE(QFontInfo(bold).bold());
        EXPECT_GT(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Convert")),
                  QFontMetrics(QFont(name, 8)).horizontalAdvance(QStringLiteral("Convert")));
    }
    // Once there, nothing is added again.
    EXPECT_TRUE(RegisterMissingFaces().isEmpty());
    for (const QString& family : added)
        EXPECT_TRUE(family == "Tahoma" || family == "MS Sans Serif") << family.toStdString();
}

// The windows were laid out for "MS Sans Serif" at 8 points. Its stand-in
// keeps the design face's widths of the windows' texts within a few pixels
// (the widths below are those of the design face's 8-point strike), and
// twice the size draws about twice as wide, so the texts keep their places
// on a screen at twice the scale.
TEST(DesignFaces, TheStandInForMsSansSerifKeepsTheDesignWidths)
{
    RegisterMissingFaces();
    const std::pair<const char*, int> designWidths[] = {
        {"Convert", 37},
        {"Weeks", 34},
        {"Days", 24},
        {"Go!", 17},
        {"Span", 25},
        {"Status Date Display", 93},
        {"Short Date", 51},
        {"Long Date", 50},
        {"TDateTime", 53},
        {"ISO Week", 50},
        {"Show Week N\u00BAs", 79},
        {"Individual Days:", 75},
        {"Measuring btw dates", 98},
        {"Week numbers", 72},
        {"0123456789", 60},
    };
    const QFont design(QStringLiteral("MS Sans Serif"), 8);
    QFont twice = design;
    twice.setPointSize(16);
    for (const auto& [text, width] : designWidths) {
        const QString caption = QString::fromUtf8(text);
        const int measured = QFontMetrics(design).horizontalAdvance(caption);
        EXPECT_NEAR(measured, width, 3) << text;
        // Hinting keeps it from exactly twice; a face that cannot scale
        // would stay at once.
        EXPECT_GT(QFontMetrics(twice).horizontalAdvance(caption), 1.8 * measured) << text;
    }
}

TEST(DesignFaces, PresentFacesAndMissingFilesAddNothing)
{
    const QString tahoma = DesignFaces().front().Files.front();
    EXPECT_TRUE(RegisterMissingFaces({{QStringLiteral("DejaVu Sans"), {tahoma}, {}}}).isEmpty());
    EXPECT_TRUE(
        RegisterMissingFaces({{QStringLiteral("No Such Face"), {QStringLiteral("/no/such/face.ttf")}, {}}}).isEmpty());
    EXPECT_FALSE(QFontDatabase::hasFamily(QStringLiteral("No Such Face")));
}

}  // namespace
