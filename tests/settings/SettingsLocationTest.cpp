/*
 * Checks where the settings file is looked for and how its folders are made. SettingsFilePath has
 * a form that takes all its inputs as arguments, tested by table, and one without arguments that
 * looks at the real current folder and environment. The fixture gives the tests that touch the
 * disk a temporary folder of their own. Two of them also switch the process's current folder and
 * must switch it back.
 */
#include "settings/SettingsLocation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(SettingsFilePath, TheCurrentFoldersFileElseTheConfigFolders)
{
    struct Case {
        bool CurrentFolderHasFile;
        // A null pointer stands for an unset variable. Empty and relative values count as unset
        // too: "cfg" with a home of "/home/u" falls through to "/home/u/.config", and with
        // "home/u" as well nothing is left but "mv.ini".
        const char* XdgConfigHome;
        const char* Home;
        const char* Expected;
    };
    const Case cases[] = {
        {true, "/cfg", "/home/u", "mv.ini"},  // the user's own file wins
        {true, nullptr, nullptr, "mv.ini"},
        {false, "/cfg", "/home/u", "/cfg/miravel/mv.ini"},
        {false, "/cfg", nullptr, "/cfg/miravel/mv.ini"},
        {false, "/cfg/", nullptr, "/cfg/miravel/mv.ini"},  // no doubled separator
        {false, "/", nullptr, "/miravel/mv.ini"},
        {false, nullptr, "/home/u/", "/home/u/.config/miravel/mv.ini"},
        {false, nullptr, "/home/u", "/home/u/.config/miravel/mv.ini"},
        {false, "", "/home/u", "/home/u/.config/miravel/mv.ini"},
        {false, "cfg", "/home/u", "/home/u/.config/miravel/mv.ini"},  // only absolute paths count
        {false, "./cfg", "/home/u", "/home/u/.config/miravel/mv.ini"},
        {false, nullptr, nullptr, "mv.ini"},  // no config folder at all
        {false, "", "", "mv.ini"},
        {false, "cfg", "home/u", "mv.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "file here " << c.CurrentFolderHasFile << ", XDG_CONFIG_HOME "
                                        << (c.XdgConfigHome ? c.XdgConfigHome : "(unset)") << ", HOME "
                                        << (c.Home ? c.Home : "(unset)"));
        EXPECT_EQ(SettingsFilePath(c.CurrentFolderHasFile, c.XdgConfigHome, c.Home), c.Expected);
    }
}

// Gives each test an empty folder with a random number in its name, so that runs at the same time
// are unlikely to meet, and removes it with its contents afterwards.
class SettingsFolder : public ::testing::Test {
protected:
    SettingsFolder()
    {
        std::random_device random;
        Root = fs::temp_directory_path() / ("miravel-folders-" + std::to_string(random()));
        fs::create_directory(Root);
    }
    ~SettingsFolder() override
    {
        // The overload with an error code reports failure without a filesystem exception, which
        // must not leave a destructor.
        std::error_code ignored;
        fs::remove_all(Root, ignored);
    }
    fs::path Root;
};

TEST_F(SettingsFolder, MakesEveryMissingFolderForTheUserAlone)
{
    // Group access makes Root differ from the owner-only mode expected of new folders, so a change
    // to Root would show.
    fs::permissions(Root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const fs::path file = Root / "config" / "miravel" / "mv.ini";
    // The result converts to true on an error, so false means success.
    EXPECT_FALSE(MakeFoldersFor(file));
    for (const fs::path& made : {Root / "config", Root / "config" / "miravel"}) {
        SCOPED_TRACE(made.string());
        ASSERT_TRUE(fs::is_directory(made));
        // The mask leaves the nine access bits and drops others, such as a set-group-ID bit taken
        // over from the parent folder.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(file)) << "only the folders are made";
    EXPECT_EQ(fs::status(Root).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec)
        << "a folder that was there keeps its permissions";

    EXPECT_FALSE(MakeFoldersFor(file)) << "all there already";
    EXPECT_FALSE(MakeFoldersFor("mv.ini")) << "the current folder needs nothing";
}

// Anything under the name counts, a link to nothing too: the user put it
// there, and reading or writing it says what is wrong with it.
TEST_F(SettingsFolder, AnythingNamedLikeTheFileInTheCurrentFolderIsUsed)
{
    // The current folder belongs to the whole process. Both results are collected first and the
    // old folder restored before the checks, so that later tests and the removal of Root do not
    // run from inside it.
    const fs::path before = fs::current_path();
    fs::current_path(Root);
    const std::string without = SettingsFilePath();
    // The link's target does not exist, so a test for existence that follows links would report
    // that nothing is there.
    fs::create_symlink(Root / "nowhere", Root / "mv.ini");
    const std::string withLink = SettingsFilePath();
    fs::current_path(before);
    EXPECT_EQ(without, SettingsFilePath(false, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
    EXPECT_EQ(withLink, "mv.ini");
}

// A file of that name that reads as another program's (text, but no
// section of the settings file) is left alone for the config folder's; an
// empty file, or one with either section, is the user's settings file.
TEST_F(SettingsFolder, AnotherProgramsFileInTheCurrentFolderIsLeftAlone)
{
    const std::string configFolders = SettingsFilePath(false, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    // Without a config folder both outcomes would be "mv.ini" and the table could not tell them
    // apart, so the test stops here.
    ASSERT_NE(configFolders, "mv.ini") << "the tests run with a config folder";
    const struct {
        const char* Text;
        bool Used;
    } cases[] = {
        {"[Desktop Entry]\nName=Other\n", false},
        {"Statusformat=5\nnotes of mine\n", false},
        {"; only a comment\n", false},
        {"", true},
        {"\r\n  \r\n", true},
        {"; mine\r\n[exclusions]\r\n2012-04-06\r\n", true},
        {"[Other]\r\nx=1\r\n[Settings]\r\nFdow=2\r\n", true},
    };
    const fs::path before = fs::current_path();
    fs::current_path(Root);
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before SettingsFilePath looks at it.
        std::ofstream(Root / "mv.ini", std::ios::binary | std::ios::trunc) << c.Text;
        EXPECT_EQ(SettingsFilePath(), c.Used ? "mv.ini" : configFolders) << c.Text;
    }
    fs::current_path(before);
}

TEST_F(SettingsFolder, AFileInTheWayIsAnError)
{
    // A regular file takes the name of the first folder needed. The call must report that and
    // leave the file in place.
    std::ofstream(Root / "config") << "not a folder";
    EXPECT_TRUE(MakeFoldersFor(Root / "config" / "miravel" / "mv.ini"));
    EXPECT_FALSE(fs::is_directory(Root / "config"));
}

}  // namespace
