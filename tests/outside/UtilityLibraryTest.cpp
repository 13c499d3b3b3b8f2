/*
 * Drives UtilityLibrary against fixture folders and then against the real library. Each test names
 * the folders to search, calls the wrapper's methods and reads the result: a missing library or
 * export gives no value, and LibraryLoaded tells those two cases apart. The fixture folders are
 * temporary and must outlive the calls made on them.
 */
#include "outside/UtilityLibrary.h"
#include "outside/PluginFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder holding one fixture library under the utility library's name.
class UtilityFolder : public PluginFolder {
public:
    explicit UtilityFolder(const char* fixture)
        : PluginFolder(fixture, "MRVUTIL.DLL")
    {
    }
};

TEST(UtilityLibrary, CallsTheExportsByName)
{
    const UtilityFolder folder("UtilityWithExports");
    const UtilityLibrary library({folder.Path()});
    EXPECT_EQ(library.JulianDate(37604), 37591);
    const HoursProjection projection = library.ProjectHours(40, 8, 1);
    EXPECT_TRUE(projection.LibraryLoaded);
    EXPECT_EQ(projection.Days, 40 + 80 + 100);
}

TEST(UtilityLibrary, DoesLessWhenTheLibraryOrAnExportIsMissing)
{
    const UtilityFolder empty(nullptr);
    const UtilityFolder lacking("UtilityWithoutExports");
    EXPECT_FALSE(UtilityLibrary({empty.Path()}).ProjectHours(40, 8, 0).LibraryLoaded);
    EXPECT_TRUE(UtilityLibrary({lacking.Path()}).ProjectHours(40, 8, 0).LibraryLoaded);
    for (const UtilityFolder* folder : {&empty, &lacking}) {
        const UtilityLibrary library({folder->Path()});
        EXPECT_EQ(library.JulianDate(37604), std::nullopt);
        EXPECT_EQ(library.ProjectHours(40, 8, 0).Days, std::nullopt);
        // These return nothing to compare; the test is that they come back without crashing when
        // there is nothing to call.
        library.PrintMonthCalendar(37604);
        library.MakeCalBmp(37604);
        library.ShowAboutBox();
    }
}

TEST(UtilityLibrary, TheProgramFolderComesFirst)
{
    const UtilityFolder lacking("UtilityWithoutExports");
    const UtilityFolder full("UtilityWithExports");
    // The first library that loads settles the search, even when it lacks an export that a later
    // folder's library has.
    EXPECT_EQ(UtilityLibrary({lacking.Path(), full.Path()}).JulianDate(100), std::nullopt);
    EXPECT_EQ(UtilityLibrary({full.Path(), lacking.Path()}).JulianDate(100), 87);
}

TEST(UtilityLibrary, ALibraryPlantedInTheWorkingDirectoryIsNeverLoaded)
{
    const UtilityFolder planted("UtilityWithExports");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(planted.Path()));
    // The working directory is named three ways, as a dot, as an empty string and by its full
    // path, and all must be refused.
    const UtilityLibrary asNamed({QStringLiteral("."), QString(), planted.Path()});
    const auto answer = asNamed.JulianDate(100);
    QDir::setCurrent(before);
    EXPECT_EQ(answer, std::nullopt);
}

TEST(UtilityLibrary, TheRealLibraryAnswers)
{
    const UtilityLibrary library({QStringLiteral(REAL_PLUGIN_DIR)});
    const auto julian = library.JulianDate(37604);  // 14 December 2002
    ASSERT_TRUE(julian.has_value()) << "MRVUTIL.DLL should lie in " REAL_PLUGIN_DIR;
    EXPECT_EQ(*julian, 37604 - 13);
    EXPECT_EQ(library.ProjectHours(40, 8, 0).Days, 5.0);
}

}  // namespace
