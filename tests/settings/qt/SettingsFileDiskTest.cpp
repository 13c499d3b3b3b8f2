#include "settings/qt/SettingsFileDisk.h"

#include "date/Errors.h"
#include "settings/FakeSettingsTarget.h"
#include "support/WithoutRootPowers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

constexpr const char* PreviousFile = "[Settings]\r\nStatusformat=2\r\n[Exclusions]\r\n7/4/2005\r\n";

class SettingsFileDisk : public ::testing::Test {
protected:
    SettingsFileDisk()
    {
        // Changed state, so a written file differs from the previous one.
        State.Settings.StatusForm = 4;
        State.ExclusionDates = {"12/25/2005"};
    }

    QString PathOf(const QString& name) const { return Scratch.filePath(name); }
    static void Put(const QString& file, const QByteArray& text)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
        out.write(text);
    }
    static QByteArray Contents(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
    }
    QByteArray NewText() const { return QByteArray::fromStdString(SettingsText(State, Target)); }
    static std::string DefaultText()
    {
        const SavedSettings fresh;
        const FakeSettingsTarget freshTarget;
        return SettingsText(fresh, freshTarget);
    }
    // Lets the user "nobody" into the scratch folder, with these bits.
    void OpenFolderTo(mode_t mode, bool ownedByNobody = false)
    {
        const QByteArray folder = QFile::encodeName(Scratch.path());
        if (ownedByNobody && RunningAsRoot()) {
            ASSERT_EQ(::chown(folder.constData(), NobodyId, NobodyId), 0);
        }
        ASSERT_EQ(::chmod(folder.constData(), mode), 0);
    }
    static void HandToNobody(const QString& file, mode_t mode)
    {
        const QByteArray name = QFile::encodeName(file);
        if (RunningAsRoot()) {
            ASSERT_EQ(::chown(name.constData(), NobodyId, NobodyId), 0);
        }
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
    }

    QTemporaryDir Scratch;
    QString File = PathOf(QStringLiteral("mv.ini"));
    SavedSettings State;
    FakeSettingsTarget Target;
};

// Writes the settings as "nobody" would; the text says what went wrong.
std::string WriteAsChild(const QString& file, const SavedSettings& state, const FakeSettingsTarget& target)
{
    try {
        WriteSettingsFile(file, state, target);
        return {};
    } catch (const Exception& error) {
        return error.what();
    }
}

TEST_F(SettingsFileDisk, AMissingFileLeavesTheDefaultsWithoutAWord)
{
    SavedSettings state;
    FakeSettingsTarget target;
    ::testing::internal::CaptureStderr();
    const SettingsFileReading reading = ReadSettingsFile(File, state, target);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reading.Result, SettingsFileReading::Outcome::Absent);
    EXPECT_EQ(SettingsText(state, target), DefaultText());
}

TEST_F(SettingsFileDisk, AWrittenFileReadsBack)
{
    WriteSettingsFile(File, State, Target);
    EXPECT_EQ(Contents(File), NewText());
    SavedSettings again;
    FakeSettingsTarget againTarget;
    ReadSettingsFile(File, again, againTarget);
    EXPECT_EQ(again.Settings.StatusForm, 4);
    EXPECT_EQ(again.ExclusionDates, std::vector<std::string>{"12/25/2005"});
}

// The first write into a config home makes the program's folder there; a
// file in the folder's way fails the write and says why.
TEST_F(SettingsFileDisk, TheFirstWriteMakesTheFolder)
{
    const QString nested = PathOf(QStringLiteral("config/miravel/mv.ini"));
    WriteSettingsFile(nested, State, Target);
    EXPECT_EQ(Contents(nested), NewText());
    const std::filesystem::path folder = QFile::encodeName(PathOf(QStringLiteral("config/miravel"))).toStdString();
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    Put(PathOf(QStringLiteral("blocked")), "a file, not a folder");
    try {
        WriteSettingsFile(PathOf(QStringLiteral("blocked/miravel/mv.ini")), State, Target);
        ADD_FAILURE() << "wrote under a file";
    } catch (const Exception& error) {
        const std::string said = error.what();
        EXPECT_EQ(said.rfind("Cannot write the settings file", 0), 0u) << said;
        EXPECT_NE(said.find("folder"), std::string::npos) << said;
    }
    EXPECT_EQ(Contents(PathOf(QStringLiteral("blocked"))), "a file, not a folder");
}

// A folder in the file's place can be neither read nor replaced: the
// reading says so and applies nothing, the write fails and says why, and
// the folder stays.
TEST_F(SettingsFileDisk, AFolderInTheFilesPlace)
{
    ASSERT_TRUE(QDir(Scratch.path()).mkdir(QStringLiteral("mv.ini")));
    SavedSettings state;
    FakeSettingsTarget target;
    ::testing::internal::CaptureStderr();
    SettingsFileReading reading;
    EXPECT_NO_THROW(reading = ReadSettingsFile(File, state, target));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the caller decides what to tell";
    EXPECT_EQ(reading.Result, SettingsFileReading::Outcome::Unreadable);
    EXPECT_FALSE(reading.Reason.isEmpty());
    EXPECT_EQ(SettingsText(state, target), DefaultText());

    try {
        WriteSettingsFile(File, State, Target);
        ADD_FAILURE() << "a folder was taken for the settings file";
    } catch (const Exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot write the settings file", 0), 0u) << error.what();
    }
    EXPECT_TRUE(QFileInfo(File).isDir());
}

TEST_F(SettingsFileDisk, ALinkIsWrittenThroughToItsTarget)
{
    ASSERT_TRUE(QDir(Scratch.path()).mkdir(QStringLiteral("kept")));
    Put(PathOf(QStringLiteral("kept/real.ini")), PreviousFile);
    ASSERT_TRUE(QFile::link(QStringLiteral("kept/real.ini"), File));

    WriteSettingsFile(File, State, Target);
    EXPECT_TRUE(QFileInfo(File).isSymLink()) << "the link was replaced by a plain file";
    EXPECT_EQ(QFileInfo(File).symLinkTarget(), PathOf(QStringLiteral("kept/real.ini")));
    EXPECT_EQ(Contents(PathOf(QStringLiteral("kept/real.ini"))), NewText());
}

TEST_F(SettingsFileDisk, TheFileKeepsItsPermissions)
{
    Put(File, PreviousFile);
    const QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(File, ownerOnly));
    WriteSettingsFile(File, State, Target);
    EXPECT_EQ(Contents(File), NewText());
    EXPECT_EQ(QFileInfo(File).permissions(), ownerOnly);
}

// The folder may not be written, the file may: the file is written in place.
TEST_F(SettingsFileDisk, AFileInAReadOnlyFolderIsWrittenInPlace)
{
    Put(File, PreviousFile);
    HandToNobody(File, 0644);
    OpenFolderTo(0555);
    const ChildVerdict verdict = RunInChild([&] { return WriteAsChild(File, State, Target); }, true);
    OpenFolderTo(0700);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_EQ(Contents(File), NewText());
    EXPECT_EQ(QDir(Scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mv.ini")})
        << "nothing else was left in the folder";
}

// A file the user made read-only is not replaced behind the user's back.
TEST_F(SettingsFileDisk, AReadOnlyFileStaysAsItWas)
{
    Put(File, PreviousFile);
    HandToNobody(File, 0444);
    OpenFolderTo(0755, true);
    const ChildVerdict verdict = RunInChild([&] { return WriteAsChild(File, State, Target); }, true);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_NE(verdict.Failure.find("Cannot write the settings file"), std::string::npos) << verdict.Failure;
    EXPECT_EQ(Contents(File), PreviousFile);
}

TEST_F(SettingsFileDisk, AFileWithoutReadPermissionCountsAsAbsent)
{
    Put(File, PreviousFile);
    ASSERT_EQ(::chmod(QFile::encodeName(File).constData(), 0200), 0);  // its owner may write, not read
    OpenFolderTo(0755);
    const ChildVerdict verdict = RunInChild(
        [&] {
            SavedSettings state;
            FakeSettingsTarget target;
            try {
                if (ReadSettingsFile(File, state, target).Result != SettingsFileReading::Outcome::Unreadable)
                    return std::string("not told as unreadable");
            } catch (const std::exception& error) {
                return std::string("raised ") + error.what();
            }
            return SettingsText(state, target) == DefaultText() ? std::string() : "something was read";
        },
        true);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_EQ(verdict.Failure, "");
}

// A file its owner may write but not read holds what nobody here can see:
// written over, it would be lost.
TEST_F(SettingsFileDisk, AFileWithoutReadPermissionIsNeverWrittenOver)
{
    Put(File, PreviousFile);
    HandToNobody(File, 0200);
    OpenFolderTo(0755, true);
    const ChildVerdict verdict = RunInChild([&] { return WriteAsChild(File, State, Target); }, true);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_NE(verdict.Failure.find("cannot be read"), std::string::npos) << verdict.Failure;
    EXPECT_EQ(Contents(File), PreviousFile);
}

// A settings file far larger than the program writes, yet under the limit,
// is read to its last line and written back whole.
TEST_F(SettingsFileDisk, ALargeFileIsReadToItsEndAndWrittenBackWhole)
{
    constexpr int Dates = 1'800'000;  // "1/2/2005\r\n" each: past 16 MiB
    QByteArray text = "[Settings]\r\nStatusformat=2\r\n[Exclusions]\r\n";
    text.reserve(Dates * 10 + 64);
    for (int date = 0; date < Dates - 1; ++date)
        text += "1/2/2005\r\n";
    text += "12/31/2099\r\n";
    ASSERT_GT(text.size(), 16 * 1024 * 1024);
    Put(File, text);

    SavedSettings state;
    FakeSettingsTarget target;
    EXPECT_EQ(ReadSettingsFile(File, state, target).Result, SettingsFileReading::Outcome::Read);
    ASSERT_EQ(state.ExclusionDates.size(), static_cast<std::size_t>(Dates));
    EXPECT_EQ(state.ExclusionDates.back(), "12/31/2099");
    WriteSettingsFile(File, state, target);
    EXPECT_EQ(QFileInfo(File).size(), static_cast<qint64>(SettingsText(state, target).size()));
    EXPECT_TRUE(Contents(File).endsWith("12/31/2099\r\n"));
}

// A file over the limit is not read in part: it is told as unreadable and
// never written over.
TEST_F(SettingsFileDisk, AFileOverTheLimitIsRefusedAndLeftAsItWas)
{
    Put(File, PreviousFile);
    {
        QFile grow(File);
        ASSERT_TRUE(grow.resize(SettingsFileSizeLimit + 1));  // sparse: the disk pays nothing
    }
    SavedSettings state;
    FakeSettingsTarget target;
    const SettingsFileReading reading = ReadSettingsFile(File, state, target);
    EXPECT_EQ(reading.Result, SettingsFileReading::Outcome::Unreadable);
    EXPECT_NE(reading.Reason.indexOf(QStringLiteral("larger than")), -1) << reading.Reason.toStdString();
    EXPECT_EQ(SettingsText(state, target), DefaultText());
    EXPECT_THROW(WriteSettingsFile(File, State, Target), Exception);
    EXPECT_EQ(QFileInfo(File).size(), SettingsFileSizeLimit + 1);
    EXPECT_TRUE(Contents(File).startsWith(PreviousFile));
}

// Bytes that read as nothing the program knows, blank or not, with or
// without a line end, are kept beside before they are replaced.
TEST_F(SettingsFileDisk, BytesThatReadAsNothingKnownAreKeptBesideFirst)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one long line without a line end", QByteArray(200'000, 'x')},
        {"blanks alone", QByteArray(100'000, ' ')},
        {"an end-of-file mark before the text", QByteArray("\x1a[Settings]\r\nStatusformat=2\r\n")},
        {"zero bytes", QByteArray(1000, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString copy = PathOf(QStringLiteral("mv.ini.bak"));
        QFile::remove(copy);
        Put(File, c.bytes);
        ::testing::internal::CaptureStderr();
        WriteSettingsFile(File, State, Target);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Contents(File), NewText());
        EXPECT_EQ(Contents(copy), c.bytes);
    }
}

// What a save killed midway left beside the file goes at the next start;
// files that only look alike stay.
TEST_F(SettingsFileDisk, SaveFilesLeftByAKilledSaveAreRemoved)
{
    const QByteArray saved = "[Settings]\r\nStatusformat=2\r\n";
    const struct {
        const char* name;
        QByteArray text;
        bool old;
        bool removed;
    } cases[] = {
        {"mv.ini.a1B2c3", saved, true, true},
        {"mv.ini.QxZwTy", "", true, true},       // killed before its first byte
        {"mv.ini.Zz9Yy8", saved, false, false},  // a save under way now
        {"mv.ini.backup", saved, true, false},   // a name a user gave
        {"mv.ini.bak", saved, true, false},
        {"mv.ini.a1B2c3d", saved, true, false},
        {"mv.ini.R2d2C3", "my own notes", true, false},
        {"other.ini.a1B2c3", saved, true, false},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(QString::fromLatin1(c.name));
        Put(path, c.text);
        if (c.old) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(
                file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }
    Put(File, PreviousFile);
    RemoveLeftSaveFiles(File);
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(PathOf(QString::fromLatin1(c.name))), !c.removed) << c.name;
    EXPECT_EQ(Contents(File), PreviousFile);
}

// The disk fills up halfway (here: a file-size limit far below the file's
// size): the previous file stays whole.
TEST_F(SettingsFileDisk, AWriteThatFailsHalfwayKeepsThePreviousFile)
{
    Put(File, PreviousFile);
    const ChildVerdict verdict = RunInChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit small{100, 100};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
                return std::string("no file-size limit");
            const std::string failure = WriteAsChild(File, State, Target);
            return failure.rfind("Cannot write the settings file", 0) == 0 ? std::string() : "no error: " + failure;
        },
        false);
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_EQ(Contents(File), PreviousFile);
    EXPECT_EQ(QDir(Scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mv.ini")});
}

// The same in a folder that may not be written, where the file is written
// in place: the old bytes go back where they stood, byte for byte, with no
// cut line at the end, and the message is the program's own.
TEST_F(SettingsFileDisk, AnInPlaceWriteThatFailsHalfwayKeepsThePreviousFile)
{
    Put(File, PreviousFile);
    HandToNobody(File, 0644);
    OpenFolderTo(0555);
    const ChildVerdict verdict = RunInChild(
        [&] {
            std::signal(SIGXFSZ, SIG_IGN);
            // Past the previous file, well short of the new one.
            const rlimit small{120, 120};
            if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
                return std::string("no file-size limit");
            const std::string failure = WriteAsChild(File, State, Target);
            if (failure.rfind("Cannot write the settings file", 0) != 0)
                return "no error: " + failure;
            return failure.find("canceled") == std::string::npos ? std::string() : "Qt's wording: " + failure;
        },
        true);
    OpenFolderTo(0700);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_EQ(verdict.Failure, "");
    EXPECT_EQ(Contents(File), PreviousFile);
    EXPECT_EQ(QDir(Scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mv.ini")});
}

// A real full disk, where one can be made (a small memory file system,
// which only root may mount): the message says so in plain words, and the
// file stays whole in place and beside.
TEST_F(SettingsFileDisk, AFullDiskIsToldInPlainWords)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QByteArray disk = QFile::encodeName(PathOf(QStringLiteral("disk")));
    ASSERT_TRUE(QDir(Scratch.path()).mkdir(QStringLiteral("disk")));
    if (::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=4k") != 0)
        GTEST_SKIP() << "no small file system could be mounted here";
    const QString file = PathOf(QStringLiteral("disk/mv.ini"));
    Put(file, PreviousFile);
    // Fill the rest of the disk.
    {
        QFile filler(PathOf(QStringLiteral("disk/filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {}
    }
    std::string failure;
    try {
        WriteSettingsFile(file, State, Target);
    } catch (const Exception& error) {
        failure = error.what();
    }
    const QByteArray left = Contents(file);
    ::umount(disk.constData());
    EXPECT_NE(failure.find("the disk is full"), std::string::npos) << failure;
    EXPECT_EQ(left, PreviousFile);
}

// A file with text but no section the reader knows is never written over
// without a copy: it is kept beside, under the next free name, and one
// line on standard error says where.
TEST_F(SettingsFileDisk, TextWithoutASectionIsKeptBesideFirst)
{
    const QByteArray foreign = "Statusformat=2\r\nmy own notes\r\n";
    Put(PathOf(QStringLiteral("mv.ini.bak")), "an older copy");
    const struct {
        QString copyName;
    } rounds[] = {{QStringLiteral("mv.ini.bak.1")}, {QStringLiteral("mv.ini.bak.2")}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.copyName.toStdString());
        Put(File, foreign);
        ::testing::internal::CaptureStderr();
        WriteSettingsFile(File, State, Target);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Contents(File), NewText());
        EXPECT_EQ(Contents(PathOf(round.copyName)), foreign);
        EXPECT_NE(said.find(round.copyName.toStdString()), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    EXPECT_EQ(Contents(PathOf(QStringLiteral("mv.ini.bak"))), "an older copy");

    // A file the reader knows is written over without a copy.
    ::testing::internal::CaptureStderr();
    WriteSettingsFile(File, State, Target);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("mv.ini.bak.3"))));
}

// Where no copy can be made (a folder that may not be written), the file
// is not written at all.
TEST_F(SettingsFileDisk, TextWithoutASectionStaysWhenNoCopyCanBeMade)
{
    const QByteArray foreign = "Statusformat=2\r\n";
    Put(File, foreign);
    HandToNobody(File, 0644);
    OpenFolderTo(0555);
    const ChildVerdict verdict = RunInChild([&] { return WriteAsChild(File, State, Target); }, true);
    OpenFolderTo(0700);
    if (!verdict.Ran)
        GTEST_SKIP() << "running as root, and root could not be given up for the user nobody";
    EXPECT_NE(verdict.Failure.find("no copy"), std::string::npos) << verdict.Failure;
    EXPECT_EQ(Contents(File), foreign);
}

}  // namespace
