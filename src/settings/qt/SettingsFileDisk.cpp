#include "settings/qt/SettingsFileDisk.h"

#include "date/Errors.h"
#include "settings/SettingsLocation.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Far beyond any file the program writes; a larger file is read this far.
constexpr qint64 ReadLimit = 16 * 1024 * 1024;

}  // namespace

void ReadSettingsFile(const QString& file, ProgramState& state, SettingsFileTarget& target)
{
    if (!QFileInfo::exists(file))
        return;
    QFile in(file);
    QByteArray text;
    if (in.open(QIODevice::ReadOnly))
        text = in.read(ReadLimit);
    if (!in.isOpen() || in.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "Miravel: the settings file %s cannot be read (%s); starting with the defaults.\n",
                     qPrintable(file), qPrintable(in.errorString()));
        return;
    }
    ReadSettingsText(text.toStdString(), state, target);
}

void WriteSettingsFile(const QString& file, const ProgramState& state, const SettingsFileTarget& target)
{
    const std::string text = SettingsText(state, target);
    QSaveFile out(file);
    // A folder the user may not write to, holding a file the user may.
    out.setDirectWriteFallback(true);
    const auto fail = [&file](const QString& reason) {
        throw Exception("Cannot write the settings file " + file.toStdString() + ": " + reason.toStdString());
    };
    // The config folder may not be there yet at the first write.
    if (const std::error_code error = MakeFoldersFor(QFile::encodeName(file).toStdString()))
        fail(QStringLiteral("its folder cannot be made (%1)").arg(QString::fromLocal8Bit(error.message())));
    // Unbuffered, so a disk that fills up shows as a short write here;
    // through the buffer it would go unnoticed and a cut file be committed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(out.errorString());
    errno = 0;
    const qint64 size = static_cast<qint64>(text.size());
    const qint64 written = out.write(text.data(), size);
    if (written != size) {
        const int error = errno;
        out.cancelWriting();
        fail(written >= 0 && error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : out.errorString());
    }
    if (!out.commit())
        fail(out.errorString());
}
