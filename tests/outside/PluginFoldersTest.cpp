/*
 * Checks the order in which plug-in folders are searched, first as a plain list and then by
 * loading fixture libraries from a temporary installed tree. PluginFolders turns the program's
 * folder into a list, UtilityLibrary searches that list, and the JulianDate answer tells which
 * file was loaded: 87 for 100 from the fixture with exports, no value from the one without them or
 * when nothing is loaded.
 */
#include "outside/PluginLibrary.h"
#include "outside/UtilityLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installed tree: the program's folder and the libraries' folder beside
// it, each holding a fixture utility library or none.
class InstalledTree {
public:
    InstalledTree(const char* besideProgram, const char* inLibraryFolder)
    {
        // Both folders must exist before Place runs, since QFile::copy does not create them; a
        // null fixture leaves its folder empty.
        QDir().mkpath(ProgramFolder());
        QDir().mkpath(LibraryFolder());
        Place(besideProgram, ProgramFolder());
        Place(inLibraryFolder, LibraryFolder());
    }
    QString ProgramFolder() const { return Root.filePath(QStringLiteral("bin")); }
    QString LibraryFolder() const
    {
        return QDir::cleanPath(ProgramFolder() + QStringLiteral("/" MIRAVEL_PLUGIN_FOLDER_FROM_PROGRAM));
    }

private:
    static void Place(const char* fixture, const QString& folder)
    {
        if (fixture != nullptr)
            QFile::copy(QStringLiteral(OUTSIDE_FIXTURE_DIR "/") + fixture + ".so",
                        folder + QStringLiteral("/MRVUTIL.DLL"));
    }
    QTemporaryDir Root;
};

TEST(PluginFolders, TheProgramFolderThenItsLibraryFolderThenTheSystem)
{
    const QStringList folders = PluginFolders(QStringLiteral("/opt/x/bin"));
    ASSERT_GE(folders.size(), 3);
    EXPECT_EQ(folders[0], QStringLiteral("/opt/x/bin"));
    EXPECT_EQ(folders[1], QDir::cleanPath(QStringLiteral("/opt/x/bin/" MIRAVEL_PLUGIN_FOLDER_FROM_PROGRAM)));
    EXPECT_TRUE(folders.contains(QStringLiteral("/usr/lib")));
    EXPECT_TRUE(folders.indexOf(QStringLiteral("/usr/lib")) > 1);
    EXPECT_FALSE(PluginFolders(QString()).contains(QString())) << "no program folder, no empty entry";
}

TEST(PluginFolders, AnInstalledProgramFindsItsLibraryFolder)
{
    const InstalledTree installed(nullptr, "UtilityWithExports");
    EXPECT_TRUE(installed.LibraryFolder().endsWith(QStringLiteral("/miravel")));
    EXPECT_EQ(UtilityLibrary(PluginFolders(installed.ProgramFolder())).JulianDate(100), 87);
}

TEST(PluginFolders, ALibraryBesideTheProgramComesFirst)
{
    const InstalledTree both("UtilityWithoutExports", "UtilityWithExports");
    // The library beside the program loads but lacks the export, and the search ends there instead
    // of going on to the one that could answer 87.
    EXPECT_EQ(UtilityLibrary(PluginFolders(both.ProgramFolder())).JulianDate(100), std::nullopt);
}

TEST(PluginFolders, TheLibraryFolderIsPassedOverWhenItIsTheCurrentDirectory)
{
    const InstalledTree installed(nullptr, "UtilityWithExports");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(installed.LibraryFolder()));
    // The answer is kept until the old directory is restored, so a failed check cannot leave later
    // tests in a folder about to be deleted.
    const auto answer = UtilityLibrary(PluginFolders(installed.ProgramFolder())).JulianDate(100);
    QDir::setCurrent(before);
    EXPECT_EQ(answer, std::nullopt);
}

}  // namespace
