#include "platform/qt/IconPictures.h"

#include "platform/IconFileEntries.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <span>

namespace {

// A PNG picture decoded by name: left to guess, Qt would ask every image
// plug-in whether it can read the bytes, loading each of them.
QImage PngImage(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// None when the bytes are not an icon file of PNG pictures or one of those
// pictures cannot be decoded.
std::optional<QIcon> IconOfPngPictures(const QByteArray& bytes)
{
    const std::span<const unsigned char> view(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    const auto entries = PngPicturesOfIconFile(view);
    if (!entries)
        return std::nullopt;
    QIcon icon;
    for (const IconFileEntry& entry : *entries) {
        const QImage image =
            PngImage(bytes.mid(static_cast<qsizetype>(entry.Offset), static_cast<qsizetype>(entry.Size)));
        if (image.isNull())
            return std::nullopt;
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon IconWithEveryPicture(QImageReader& reader)
{
    QIcon icon;
    do {
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}

QIcon IconFromBytes(const QByteArray& bytes)
{
    if (auto icon = IconOfPngPictures(bytes))
        return *icon;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    return IconWithEveryPicture(reader);
}

QIcon IconFromFile(const std::filesystem::path& file)
{
    QFile input(QString::fromStdU16String(file.u16string()));
    if (!input.open(QIODevice::ReadOnly))
        return {};
    return IconFromBytes(input.readAll());
}
