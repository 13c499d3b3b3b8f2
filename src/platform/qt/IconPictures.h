#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImageReader>

#include <filesystem>

// The largest icon file read, the largest picture side decoded, and the most
// pictures taken from one file: far more than a tray or a window shows, far
// less than a hostile file could make the program decode.
inline constexpr qint64 IconFileSizeLimit = 4 * 1024 * 1024;
inline constexpr int LargestIconPicture = 256;
inline constexpr int MostIconPictures = 16;

// The pictures an image reader holds (each size an icon file keeps) as one
// icon, read now, up to MostIconPictures of them; pictures larger than
// LargestIconPicture are left out undecoded. A null icon when none is left.
QIcon IconWithEveryPicture(QImageReader& reader);

// The same for the bytes of an image file. An icon file whose pictures are
// all PNG images is read picture by picture with the built-in PNG reader,
// so that no image plug-in (and no library one of them links) is loaded.
QIcon IconFromBytes(const QByteArray& bytes);

// The same for an icon file: a regular file of at most IconFileSizeLimit
// bytes; anything else (a pipe, a device, a folder, a larger file) gives a
// null icon without being read.
QIcon IconFromFile(const std::filesystem::path& file);
