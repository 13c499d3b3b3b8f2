#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImageReader>

#include <filesystem>

// Every picture an image reader holds (each size an icon file keeps) as
// one icon, read now; a null icon when it holds none.
QIcon IconWithEveryPicture(QImageReader& reader);

// The same for the bytes of an image file. An icon file whose pictures are
// all PNG images is read picture by picture with the built-in PNG reader,
// so that no image plug-in (and no library one of them links) is loaded.
QIcon IconFromBytes(const QByteArray& bytes);

// The same for an icon file.
QIcon IconFromFile(const std::filesystem::path& file);
