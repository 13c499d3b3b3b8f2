#pragma once
#include <QIcon>
#include <QImageReader>

#include <filesystem>

// Every picture an image reader holds (each size an icon file keeps) as
// one icon, read now; a null icon when it holds none.
QIcon IconWithEveryPicture(QImageReader& reader);

// The same for an icon file.
QIcon IconFromFile(const std::filesystem::path& file);
