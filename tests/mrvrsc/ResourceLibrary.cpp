/*
 * Gives the tests access to the built resource library: it loads the file, resolves its two
 * exported functions and wraps them in calls that return Qt and standard types. When loading or
 * resolving fails, the pointers stay null and Loaded() tells so, which callers must check before
 * Bytes or Names. Two free functions build the expected set of names and decode an icon's bytes
 * into images.
 */
#include "ResourceLibrary.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

LoadedResourceLibrary::LoadedResourceLibrary()
    : Library(QDir(QStringLiteral(MIRAVEL_PLUGIN_DIR)).filePath(QStringLiteral(MRVRSC_FILE_NAME)))
{
    if (!Library.load())
        return;
    Lookup = reinterpret_cast<MiravelResourceFunction>(Library.resolve("MiravelResource"));
    NameAt = reinterpret_cast<MiravelResourceNameFunction>(Library.resolve("MiravelResourceName"));
}

LoadedResourceLibrary::~LoadedResourceLibrary()
{
    Library.unload();
}

QByteArray LoadedResourceLibrary::Bytes(const char* name) const
{
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!Lookup(name, &data, &size))
        return {};
    // This constructor makes a deep copy, so the bytes stay valid after the library is unloaded.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

std::vector<std::string> LoadedResourceLibrary::Names() const
{
    std::vector<std::string> names;
    // The null name that follows the last entry ends the loop.
    for (size_t index = 0; const char* name = NameAt(index); ++index)
        names.emplace_back(name);
    return names;
}

std::set<std::string> ExpectedNames()
{
    std::set<std::string> names{"BITMAP_0"};
    const auto add = [&](int first, int last) {
        for (int n = first; n <= last; ++n)
            names.insert("ICON_" + std::to_string(n));
    };
    add(0, 62);
    add(100, 103);
    add(201, 262);
    add(301, 362);
    return names;
}

std::vector<QImage> IconImages(const QByteArray& iconFile)
{
    QByteArray copy = iconFile;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        images.push_back(reader.read());
    }
    return images;
}
