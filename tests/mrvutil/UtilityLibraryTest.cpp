// The real library file, loaded from the build folder as the program loads
// it: by file name, looked up by export name, called, freed.
#include "date/DateTime.h"
#include "mrvutil/UtilityExports.h"

#include <QDir>
#include <QLibrary>

#include <gtest/gtest.h>

namespace {

QString LibraryPath()
{
    return QDir(QStringLiteral(MIRAVEL_PLUGIN_DIR)).filePath(QStringLiteral(MRVUTIL_FILE_NAME));
}

TEST(UtilityLibraryFile, FileHasItsExactNameBesideTheProgram)
{
    EXPECT_TRUE(
        QDir(QStringLiteral(MIRAVEL_PLUGIN_DIR)).entryList(QDir::Files).contains(QStringLiteral("MRVUTIL.DLL")));
}

TEST(UtilityLibraryFile, LoadsAndAnswersByNameAgainAndAgain)
{
    for (int use = 0; use < 3; ++use) {
        QLibrary library(LibraryPath());
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();

        for (const char* name : {"JulianDate", "HrsProj", "PrintMonthCalendar", "MakeCalBmp", "ShowAboutBox"})
            EXPECT_NE(library.resolve(name), nullptr) << name;

        // resolve returns an untyped function pointer, so the cast alone supplies the signature,
        // and the pointer is dead once the library is unloaded.
        const auto julianDate = reinterpret_cast<JulianDateFunction>(library.resolve("JulianDate"));
        const auto hrsProj = reinterpret_cast<HrsProjFunction>(library.resolve("HrsProj"));
        ASSERT_NE(julianDate, nullptr);
        ASSERT_NE(hrsProj, nullptr);
        // Both dates go back 13 days: 14 December becomes the 1st, and 13 March 1900 becomes 28
        // February, because that year has no 29 February here.
        EXPECT_EQ(BreakDate(julianDate(MakeDate(2002, 12, 14))), (YearMonthDay{2002, 12, 1}));
        EXPECT_EQ(BreakDate(julianDate(MakeDate(1900, 3, 13))), (YearMonthDay{1900, 2, 28}));
        EXPECT_DOUBLE_EQ(hrsProj(40, 8, 0), 5);
        // Zero hours a day must give 0 rather than a division by zero.
        EXPECT_DOUBLE_EQ(hrsProj(40, 0, 0), 0);

        // unload succeeds only when no other QLibrary still holds the file, so the next pass
        // starts from a fresh load.
        EXPECT_TRUE(library.unload());
    }
}

}  // namespace
