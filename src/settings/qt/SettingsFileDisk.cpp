#include "settings/qt/SettingsFileDisk.h"

#include "date/Errors.h"
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Far beyond any file the program writes; a larger file is read this far.
constexpr qint64 ReadLimit = 16 * 1024 * 1024;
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

// The file as it stood before a write.
struct PreviousFile {
    bool Readable = false;
    QByteArray Text;
};

PreviousFile ReadPrevious(const QString& file)
{
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = in.read(ReadLimit);
    if (in.error() != QFileDevice::NoError || !in.atEnd())
        return {};
    return {true, text};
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
// to its length. On a failure the old bytes go back where they stood, which
// they fit, so the file is as it was.
void WriteInPlace(const QString& file, const QByteArray& text, const QByteArray& previous)
{
    QFile out(file);
    if (!out.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        FailWriting(file, out.errorString());
    errno = 0;
    if (out.write(text) == text.size() && out.resize(text.size()))
        return;
    const QString reason = WriteFailureReason(errno, out);
    const bool restored = out.seek(0) && out.write(previous) == previous.size() && out.resize(previous.size());
    if (!restored)
        FailWriting(file, reason + QStringLiteral(", and the previous settings could not be put back"));
    FailWriting(file, reason);
}

}  // namespace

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
    QFile in(file);
    QByteArray text;
    if (in.open(QIODevice::ReadOnly))
        text = in.read(ReadLimit);
    if (!in.isOpen() || in.error() != QFileDevice::NoError)
        return {SettingsFileReading::Outcome::Unreadable, in.errorString()};
    const SettingsTextReading reading = ReadSettingsText(text.toStdString(), state, target);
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
    if (previous.Readable && HoldsTextButNoSection(previous.Text.toStdString()))
        KeepCopy(file, previous.Text);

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
    if (!info.isFile() || !info.isWritable() || !previous.Readable)
        FailWriting(file, out.errorString());
    WriteInPlace(file, text, previous.Text);
}
