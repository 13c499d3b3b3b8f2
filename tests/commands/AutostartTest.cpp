/*
 * Checks how the program is started with the desktop through an autostart entry: where the entry
 * lies, what it holds, when it counts as switched on, and how failed writes and removals are
 * reported. The tests that touch the disk create a TemporaryConfigHome first and ask for
 * AutostartEntryPath after it, because the path follows the configuration folder set in the
 * environment at that moment. Failures are caught as RaisedError values and checked by kind and,
 * for the most part, by message text. The quoting and TryExec cases work on strings alone.
 */
#include "commands/Autostart.h"

#include "support/RaisedError.h"
#include "support/TemporaryConfigHome.h"
#include "support/WithoutRootPowers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as stored. A file that cannot be opened reads as empty text, so the
// caller's comparison fails, not this helper.
std::string Contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The unnamed stream ends with the statement, which flushes and closes the file before the caller
// reads it. Old contents are replaced, and the parent folder must already exist.
void WriteFile(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST(AutostartFolder, FollowsTheXdgRules)
{
    // A null pointer stands for a variable that is not set, an empty string for one set to
    // nothing; both fall back to Home. With an absolute XdgConfigHome, Home may be null.
    struct Case {
        const char* XdgConfigHome;
        const char* Home;
        const char* Expected;
    };
    const Case cases[] = {
        {"/cfg", "/home/u", "/cfg/autostart"},
        {nullptr, "/home/u", "/home/u/.config/autostart"},
        {"", "/home/u", "/home/u/.config/autostart"},
        {"relative/cfg", "/home/u", "/home/u/.config/autostart"},  // only absolute paths count
        {"/cfg", nullptr, "/cfg/autostart"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutostartFolder(c.XdgConfigHome, c.Home), fs::path(c.Expected))
            << (c.XdgConfigHome ? c.XdgConfigHome : "(unset)");

    // With neither variable there is no base for the folder, so the call raises an error that
    // names HOME instead of returning some relative path.
    const RaisedError nowhere = ErrorRaisedBy([] { AutostartFolder(nullptr, nullptr); });
    EXPECT_EQ(nowhere.Kind, ErrorKind::GeneralException);
    EXPECT_NE(nowhere.Message.find("HOME"), std::string::npos) << nowhere.Message;
}

TEST(AutostartEntry, LiesInTheEnvironmentsConfigHome)
{
    const TemporaryConfigHome config;
    // The macro and ".desktop" are adjacent literals, which join at compile time before the slash
    // operator is applied.
    EXPECT_EQ(AutostartEntryPath(), config.Autostart() / MIRAVEL_APP_ID ".desktop");
}

TEST(AutostartEntry, WrittenRewrittenAndRemoved)
{
    const TemporaryConfigHome config;
    const fs::path entry = AutostartEntryPath();
    EXPECT_FALSE(AutostartEntryExists(entry));

    WriteAutostartEntry(entry, "/opt/miravel/bin/miravel");  // the folder is made on the way
    EXPECT_TRUE(AutostartEntryExists(entry));
    const std::string text = Contents(entry);
    // A search backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the group header.
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    // The newline before Exec keeps the TryExec line from matching, and the one at the end makes
    // sure nothing follows /T.
    EXPECT_NE(text.find("\nExec=/opt/miravel/bin/miravel /T\n"), std::string::npos) << text;

    WriteAutostartEntry(entry, "/usr/bin/miravel");
    EXPECT_NE(Contents(entry).find("\nExec=/usr/bin/miravel /T\n"), std::string::npos);
    // A default-constructed directory_iterator is the end marker, so the distance is the number of
    // names in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(config.Autostart()), fs::directory_iterator()), 1)
        << "no scratch file is left beside the entry";

    RemoveAutostartEntry(entry);
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(AutostartEntryExists(entry));
    RemoveAutostartEntry(entry);  // already gone: nothing to do
}

TEST(AutostartEntry, AnEntrySwitchedOffCountsAsOffUntilWrittenAgain)
{
    // Each fragment is appended to a [Desktop Entry] group and belongs to it unless it opens a
    // group of its own. In the last row both switches stand under an action's group, so the entry
    // still counts as on. Line ends of \r\n and blanks around the value must not hide a switch.
    const std::pair<const char*, bool> cases[] = {
        {"Hidden=true\r\n", false},
        {"X-GNOME-Autostart-enabled=false\n", false},
        {"X-GNOME-Autostart-enabled = false \n", false},
        {"X-GNOME-Autostart-enabled=true\n", true},
        {"Hidden=false\n", true},
        {"\n[Desktop Action Quiet]\nX-GNOME-Autostart-enabled=false\nHidden=true\n", true},
    };
    for (const auto& [lines, on] : cases) {
        SCOPED_TRACE(lines);
        const TemporaryConfigHome config;
        const fs::path entry = AutostartEntryPath();
        // WriteFile makes no folders, so the autostart folder has to exist before the entry is
        // laid down by hand.
        fs::create_directories(entry.parent_path());
        WriteFile(entry, std::string("[Desktop Entry]\r\nType=Application\r\nExec=miravel /T\r\n") + lines);
        EXPECT_EQ(AutostartEntryExists(entry), on);
        // For the rows that were off, the rewrite must also get rid of the line that switched the
        // entry off.
        WriteAutostartEntry(entry, "/usr/bin/miravel");
        EXPECT_TRUE(AutostartEntryExists(entry));
    }
}

TEST(AutostartEntry, AFolderThatCannotHoldItGivesAClearErrorAndChangesNothing)
{
    const TemporaryConfigHome config;
    // A plain file where the folder should be.
    WriteFile(config.Autostart(), "not a folder");
    const fs::path entry = AutostartEntryPath();
    const RaisedError blocked = ErrorRaisedBy([&] { WriteAutostartEntry(entry, "/usr/bin/miravel"); });
    EXPECT_EQ(blocked.Kind, ErrorKind::GeneralException);
    EXPECT_EQ(blocked.Message.rfind("Start with Desktop: cannot ", 0), 0u) << blocked.Message;
    EXPECT_NE(blocked.Message.find(config.Autostart().string()), std::string::npos) << blocked.Message;
    EXPECT_EQ(Contents(config.Autostart()), "not a folder");
}

TEST(AutostartEntry, AnEntryThatCannotBeRemovedGivesAClearError)
{
    const TemporaryConfigHome config;
    const fs::path entry = AutostartEntryPath();
    // A folder with something in it where the entry should be.
    fs::create_directories(entry / "inside");
    const RaisedError stuck = ErrorRaisedBy([&] { RemoveAutostartEntry(entry); });
    EXPECT_EQ(stuck.Kind, ErrorKind::GeneralException);
    EXPECT_NE(stuck.Message.find("cannot remove " + entry.string()), std::string::npos) << stuck.Message;
    // The inner folder must survive: a recursive removal would succeed here and take the contents
    // with it.
    EXPECT_TRUE(fs::exists(entry / "inside"));
}

TEST(AutostartEntry, AReadOnlyFolderGivesAClearErrorAndNoEntry)
{
    const TemporaryConfigHome config;
    fs::create_directories(config.Autostart());
    // Root ignores permission bits, so the write runs as "nobody", who may
    // look into the folder but not write there.
    fs::permissions(config.Path(), fs::perms::others_exec, fs::perm_options::add);
    // The owner bits set below bind the child only if it owns the folder, so a root run hands it
    // over to nobody. Any other user owns it already.
    if (RunningAsRoot()) {
        ASSERT_EQ(::chown(config.Autostart().c_str(), NobodyId, NobodyId), 0);
    }
    // The owner may list and enter the folder but not create names in it. This comes after the
    // folder is made and handed over.
    fs::permissions(config.Autostart(), fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path entry = AutostartEntryPath();
    // A failed expectation in a child process would not reach this one's test result, so the
    // lambda reports by its returned text, where empty means success.
    const ChildVerdict verdict = RunInChild(
        [&] {
            const RaisedError denied = ErrorRaisedBy([&] { WriteAutostartEntry(entry, "/usr/bin/miravel"); });
            if (denied.Kind != ErrorKind::GeneralException)
                return std::string("no general error was raised");
            if (denied.Message.find("cannot write " + entry.string()) == std::string::npos)
                return "the error does not name the entry: " + denied.Message;
            return std::string();
        },
        true);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_TRUE(fs::is_empty(config.Autostart())) << "nothing was left in the folder";
}

TEST(DesktopExecArgument, QuotesAndEscapesWhatTheKeyReserves)
{
    struct Case {
        const char* Argument;
        const char* Expected;
    };
    // The last row shows that a quote mark, a semicolon and a tilde get no backslash inside the
    // quotes, and the row with % that doubling it brings no quotes.
    const Case cases[] = {
        {"/usr/bin/miravel", "/usr/bin/miravel"},
        {"/home/a b/miravel", "\"/home/a b/miravel\""},
        {"/x/$HOME/miravel", "\"/x/\\\\$HOME/miravel\""},  // \$ inside quotes, its backslash doubled
        {"/x/a\"b/miravel", "\"/x/a\\\\\"b/miravel\""},
        {"/x/a`b/miravel", "\"/x/a\\\\`b/miravel\""},
        {"/x/a\\b/miravel", "\"/x/a\\\\\\\\b/miravel\""},  // \ becomes \\ inside quotes, then each doubled
        {"/x/100%/miravel", "/x/100%%/miravel"},           // % is no field code
        {"/x/it's; rm -rf ~/miravel", "\"/x/it's; rm -rf ~/miravel\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopExecArgument(c.Argument), c.Expected) << c.Argument;

    // A raw newline would end the Exec line early, so these characters are refused, not escaped.
    for (const char* bad : {"/x/a\nb/miravel", "/x/a\tb/miravel"})
        EXPECT_EQ(ErrorRaisedBy([&] { DesktopExecArgument(bad); }).Kind, ErrorKind::GeneralException) << bad;
}

TEST(AutostartEntry, APathWithBlanksIsQuotedInTheEntry)
{
    EXPECT_NE(AutostartEntryText("/home/a b/miravel").find("\nExec=\"/home/a b/miravel\" /T\n"), std::string::npos);
}

// A desktop checks TryExec before it starts the entry: a removed program
// leaves no entry failing at every log-in. The key holds the plain path, a
// string value of the file, not an Exec argument.
TEST(AutostartEntry, TryExecNamesTheProgramAsAPlainPath)
{
    struct Case {
        const char* Program;
        const char* Line;
    };
    // Only the file's string escaping applies here: blanks, % and $ stay as they are, and one
    // backslash becomes two, where Exec needs four.
    const Case cases[] = {
        {"/usr/bin/miravel", "\nTryExec=/usr/bin/miravel\n"},
        {"/home/a b/miravel", "\nTryExec=/home/a b/miravel\n"},
        {"/x/100%/$HOME/miravel", "\nTryExec=/x/100%/$HOME/miravel\n"},
        {"/x/a\\b/miravel", "\nTryExec=/x/a\\\\b/miravel\n"},
    };
    for (const Case& c : cases)
        EXPECT_NE(AutostartEntryText(c.Program).find(c.Line), std::string::npos) << AutostartEntryText(c.Program);
}

}  // namespace
