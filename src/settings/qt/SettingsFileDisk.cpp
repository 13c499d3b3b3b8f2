#include "settings/qt/SettingsFileDisk.h"

#include "date/Errors.h"
#include "settings/SettingsLocation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// The mark the reader stops at (Ctrl-Z).
constexpr char EndOfFileMark = 26;
// How every file the program writes begins.
const QByteArray SettingsSectionLine = QByteArrayLiteral("[Settings]\r\n");
// Copies kept beside one settings file before the names run out.
constexpr int MaxCopyNumber = 999;

[[noreturn]] void FailWriting(const QString& file, const QString& reason)
{
    throw Exception("Cannot write the settings file " + file.toStdString() + ": " + reason.toStdString());
}

// Why a write failed, in the program's words where the system's would
// puzzle; Qt's own text when the system said nothing.
QString WriteFailureReason(int error, const QFileDevice& device)
{
    switch (error) {
    case 0:
        return device.errorString();
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("the disk is full");
    case EFBIG:
        return QStringLiteral("the file would grow past the largest size allowed here");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// The whole text of a file, or why it cannot be had: no access, not a
// file, a read error, or more than the limit (then nothing past the first
// bytes is read).
struct WholeFile {
    QByteArray Text;
    QString Failure;
    bool Read() const { return Failure.isEmpty(); }
};

WholeFile ReadWhole(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return {{}, QStringLiteral("it is not a file")};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {{}, in.errorString()};
    QByteArray text;
    char buffer[64 * 1024];
    while (true) {
        const qint64 got = in.read(buffer, sizeof buffer);
        if (got < 0)
            return {{}, in.errorString()};
        if (got == 0)
            break;
        if (text.size() + got > SettingsFileSizeLimit)
            return {{}, QStringLiteral("it is larger than %1 MiB").arg(SettingsFileSizeLimit / (1024 * 1024))};
        text.append(buffer, got);
    }
    return {text, {}};
}

// The file as it stood before a write.
struct PreviousFile {
    bool Exists = false;
    WholeFile Contents;
};

PreviousFile ReadPrevious(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return {};
    return {true, ReadWhole(file)};
}

QString CopyName(const QString& file, int number)
{
    const QString name = file + QStringLiteral(".bak");
    return number == 0 ? name : name + QLatin1Char('.') + QString::number(number);
}

// Keeps the text beside the file under the first free copy name.
void KeepCopy(const QString& file, const QByteArray& text)
{
    for (int number = 0; number <= MaxCopyNumber; ++number) {
        const QString name = CopyName(file, number);
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
            continue;
        QFile copy(name);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            FailWriting(file, QStringLiteral("it holds no settings section, and no copy of it could be kept as ") +
                                  name + QStringLiteral(" (") + copy.errorString() + QLatin1Char(')'));
        }
        errno = 0;
        if (copy.write(text) != text.size()) {
            const QString reason = WriteFailureReason(errno, copy);
            copy.close();
            copy.remove();
            FailWriting(file, QStringLiteral("it holds no settings section, and no copy of it could be kept as ") +
                                  name + QStringLiteral(" (") + reason + QLatin1Char(')'));
        }
        copy.close();
        std::fprintf(stderr, "Miravel: the settings file %s held no section Miravel knows; its text is kept in %s.\n",
                     qPrintable(file), qPrintable(name));
        return;
    }
    FailWriting(file, QStringLiteral("it holds no settings section, and every name for a copy of it is taken"));
}

// Where only the file may be written: the new text over the old bytes, cut
// to its length. A shorter text is written padded to the old length behind
// an end-of-file mark, at which the reader stops, so a run killed between
// the write and the cut leaves a file that reads as the new text, not the
// new text followed by the old one's tail. On a failure the old bytes go
// back where they stood, which they fit, so the file is as it was.
void WriteInPlace(const QString& file, const QByteArray& text, const QByteArray& previous)
{
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        FailWriting(file, out.errorString());
    QByteArray covering = text;
    if (previous.size() > text.size()) {
        covering += EndOfFileMark;
        covering.append(previous.size() - covering.size(), ' ');
    }
    errno = 0;
    if (out.write(covering) == covering.size() && out.resize(text.size()))
        return;
    const QString reason = WriteFailureReason(errno, out);
    const bool restored = out.seek(0) && out.write(previous) == previous.size() && out.resize(previous.size());
    if (!restored)
        FailWriting(file, reason + QStringLiteral(", and the previous settings could not be put back"));
    FailWriting(file, reason);
}

}  // namespace

namespace {

// Six letters and digits drawn at random, as a save names its file; a
// word of small letters alone ("backup") is a name a user gave.
bool SavesName(const QString& tail)
{
    const auto letterOrDigit = [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); };
    const auto small = [](QChar c) { return c.isLower(); };
    return tail.size() == 6 && std::all_of(tail.begin(), tail.end(), letterOrDigit) &&
           !std::all_of(tail.begin(), tail.end(), small);
}

bool OwnedByThisUser(const QFileInfo& file)
{
#if defined(Q_OS_UNIX)
    return file.ownerId() == getuid();
#else
    return file.isWritable();
#endif
}

}  // namespace

void RemoveLeftSaveFiles(const QString& file)
{
    const QFileInfo settings(file);
    const QDir folder = settings.absoluteDir();
    const QString prefix = settings.fileName() + QLatin1Char('.');
    // A save takes a moment; one that started a minute ago is long over.
    const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& left :
         folder.entryInfoList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden)) {
        if (!SavesName(left.fileName().mid(prefix.size())) || left.isSymLink() || !OwnedByThisUser(left) ||
            left.lastModified().toUTC() > settled)
            continue;
        QFile candidate(left.filePath());
        if (!candidate.open(QIODevice::ReadOnly))
            continue;
        const QByteArray start = candidate.read(SettingsSectionLine.size());
        candidate.close();
        // Empty: killed before its first byte.
        if (start.isEmpty() || start == SettingsSectionLine)
            candidate.remove();
    }
}

QString SettingsFileForThisRun()
{
    return QFile::decodeName(SettingsFilePath().c_str());
}

QString SettingsFileIdentity(const QString& file)
{
    const QFileInfo info(file);
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

SettingsFileReading ReadSettingsFile(const QString& file, SavedSettings& state, SettingsFileTarget& target)
{
    if (!QFileInfo::exists(file))
        return {};
    const WholeFile whole = ReadWhole(file);
    if (!whole.Read())
        return {SettingsFileReading::Outcome::Unreadable, whole.Failure};
    const SettingsTextReading reading = ReadSettingsText(whole.Text.toStdString(), state, target);
    // Said once, here, where the file is read: the steps that use the list
    // pass such a line over without a word.
    for (const UnreadableListLine& line : reading.UnreadableDates) {
        std::fprintf(stderr, "Miravel: %s, line %zu: \"%s\" in [Exclusions] is no date; it is skipped.\n",
                     qPrintable(file), line.Number, line.Text.c_str());
    }
    return {SettingsFileReading::Outcome::Read, {}};
}

void WriteSettingsFile(const QString& file, const SavedSettings& state, const SettingsFileTarget& target)
{
    const QByteArray text = QByteArray::fromStdString(SettingsText(state, target));
    const PreviousFile previous = ReadPrevious(file);
    // What cannot be read whole cannot be put back or kept: written over,
    // it would be lost.
    if (previous.Exists && !previous.Contents.Read())
        FailWriting(file, QStringLiteral("it cannot be read (") + previous.Contents.Failure +
                              QStringLiteral("), and writing over it would lose what it holds"));
    // A file of bytes that read as nothing known is kept before it goes.
    const QByteArray& previousText = previous.Contents.Text;
    if (!previousText.isEmpty() && !HoldsKnownSection(previousText.toStdString()))
        KeepCopy(file, previousText);

    QSaveFile out(file);
    // The config folder may not be there yet at the first write.
    if (const std::error_code error = MakeFoldersFor(QFile::encodeName(file).toStdString()))
        FailWriting(file,
                    QStringLiteral("its folder cannot be made (%1)").arg(QString::fromLocal8Bit(error.message())));
    // Unbuffered, so a disk that fills up shows as a short write here;
    // through the buffer it would go unnoticed and a cut file be committed.
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        errno = 0;
        if (out.write(text) != text.size()) {
            const QString reason = WriteFailureReason(errno, out);
            out.cancelWriting();
            FailWriting(file, reason);
        }
        if (!out.commit())
            FailWriting(file, out.errorString());
        return;
    }
    // A folder the user may not write to, holding a file the user may: the
    // file is written in place, but only when its old bytes are at hand to
    // put back.
    const QFileInfo info(file);
    if (!info.isFile() || !info.isWritable() || !previous.Exists)
        FailWriting(file, out.errorString());
    WriteInPlace(file, text, previousText);
}
