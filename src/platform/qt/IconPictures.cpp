#include "platform/qt/IconPictures.h"

#include "platform/IconFileEntries.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

#include <span>

namespace {

// A picture is decoded only when it fits: its size is asked of the reader
// first, and the reader may not allocate more than a picture of the largest
// size needs, whatever its header says.
void CapPictureSize(QImageReader& reader)
{
    constexpr int LimitMegabytes = 1;  // 512 by 512 pixels of 32 bits
    static_assert(LargestIconPicture * LargestIconPicture * 4 <= LimitMegabytes * 1024 * 1024);
    reader.setAllocationLimit(LimitMegabytes);
}

bool FitsTheCap(const QImageReader& reader)
{
    const QSize size = reader.size();
    return !size.isValid() || (size.width() <= LargestIconPicture && size.height() <= LargestIconPicture);
}

// A PNG picture decoded by name: left to guess, Qt would ask every image
// plug-in whether it can read the bytes, loading each of them. Null when it
// is larger than an icon's picture.
QImage PngImage(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    CapPictureSize(reader);
    if (!FitsTheCap(reader))
        return {};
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
    // The first pictures that fit, no more than an icon needs; the rest
    // are not decoded at all.
    QIcon icon;
    int taken = 0;
    for (const IconFileEntry& entry : *entries) {
        if (taken == MostIconPictures)
            break;
        const QImage image =
            PngImage(bytes.mid(static_cast<qsizetype>(entry.Offset), static_cast<qsizetype>(entry.Size)));
        if (image.isNull())
            continue;
        icon.addPixmap(QPixmap::fromImage(image));
        ++taken;
    }
    return icon;
}

}  // namespace

QIcon IconWithEveryPicture(QImageReader& reader)
{
    CapPictureSize(reader);
    QIcon icon;
    int taken = 0;
    int looked = 0;
    do {
        // A file that lists one huge picture many times costs a look at each
        // header at most, and only so many of those.
        if (++looked > MostIconPictures * 4)
            break;
        if (!FitsTheCap(reader))
            continue;
        const QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
            ++taken;
        }
    } while (taken < MostIconPictures && reader.jumpToNextImage());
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
    // A regular file only: opening a pipe or a device named like an icon
    // would wait for a writer, or read for ever.
    const QString name = QString::fromStdU16String(file.u16string());
    const QFileInfo info(name);
    if (!info.isFile() || info.size() > IconFileSizeLimit)
        return {};
    QFile input(name);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    // Read no further than the limit, should the file have grown since.
    const QByteArray bytes = input.read(IconFileSizeLimit + 1);
    if (bytes.size() > IconFileSizeLimit)
        return {};
    return IconFromBytes(bytes);
}
