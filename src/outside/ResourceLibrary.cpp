/*
 * Fetches named blocks of bytes from the resource library and decodes them into Qt pictures. Icon
 * and Picture both go through Bytes, which loads the library for that one call and copies the data
 * out before it is freed. Folders is the only state kept between calls.
 */
#include "outside/ResourceLibrary.h"

#include "mrvrsc/ResourceLookup.h"
#include "platform/qt/IconPictures.h"

#include <utility>

ResourceLibrary::ResourceLibrary(QStringList folders)
    : Folders(std::move(folders))
{
}

bool ResourceLibrary::IsPresent() const
{
    return PluginLibrary(QStringLiteral(MRVRSC_FILE_NAME), Folders).IsLoaded();
}

QByteArray ResourceLibrary::Bytes(const char* name) const
{
    const PluginLibrary library(QStringLiteral(MRVRSC_FILE_NAME), Folders);
    const auto lookup = library.Find<MiravelResourceFunction>("MiravelResource");
    const unsigned char* data = nullptr;
    size_t size = 0;
    // A missing library ends up here too, since Find then gives null.
    if (lookup == nullptr || lookup(name, &data, &size) == 0 || data == nullptr)
        return {};
    // A deep copy: the library's bytes go when it is freed.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QIcon ResourceLibrary::Icon(int number) const
{
    // Number 7 asks for "ICON_7"; the temporary string lives until Bytes has returned.
    const QByteArray bytes = Bytes(("ICON_" + std::to_string(number)).c_str());
    if (bytes.isEmpty())
        return {};
    return IconFromBytes(bytes);
}

QPixmap ResourceLibrary::Picture(const char* name) const
{
    QPixmap picture;
    const QByteArray bytes = Bytes(name);
    // Bytes that Qt cannot decode leave the picture null, just as a missing name does.
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    return picture;
}
