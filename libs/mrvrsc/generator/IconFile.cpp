/*
 * Packs images into one icon file in memory. Each image is first encoded as PNG, because the
 * directory that precedes the data must state each entry's length and position. Entries keep the
 * order of the input.
 */
#include "IconFile.h"

#include <QBuffer>

namespace {

// Low byte first, as the icon format requires: 0x1234 becomes 34 12. PutLong builds on this, low
// word first.
void PutWord(QByteArray& out, quint16 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void PutLong(QByteArray& out, quint32 value)
{
    PutWord(out, static_cast<quint16>(value & 0xFFFF));
    PutWord(out, static_cast<quint16>(value >> 16));
}

QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Gives each PNG the 32-bit pixels with alpha that its directory entry declares.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

}  // namespace

QByteArray IconFileBytes(const std::vector<QImage>& images)
{
    // Header: reserved, type 1 (icon), count; then one 16-byte directory
    // entry per image; then the images themselves.
    constexpr quint32 HeaderSize = 6;
    constexpr quint32 EntrySize = 16;
    std::vector<QByteArray> pngs;
    pngs.reserve(images.size());
    for (const QImage& image : images)
        pngs.push_back(PngBytes(image));

    QByteArray out;
    PutWord(out, 0);
    PutWord(out, 1);
    PutWord(out, static_cast<quint16>(images.size()));
    // Offsets count from the start of the file. With nine images the first begins at 6 + 16 * 9 =
    // 150, and each later one where its predecessor ends.
    quint32 offset = HeaderSize + EntrySize * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0.
        out.append(static_cast<char>(images[i].width() & 0xFF));
        out.append(static_cast<char>(images[i].height() & 0xFF));
        out.append('\0');  // no palette
        out.append('\0');
        PutWord(out, 1);   // colour planes
        PutWord(out, 32);  // bits per pixel
        PutLong(out, static_cast<quint32>(pngs[i].size()));
        PutLong(out, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    // Must follow the directory's order, or the offsets would point at the wrong image.
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}
