#pragma once
#include "outside/PluginLibrary.h"

#include <QIcon>
#include <QPixmap>

// Pictures from the resource library by resource name. Each call loads the
// library, copies the picture out and frees the library again, so what it
// returns stays valid; a missing library or name gives a null picture.
class ResourceLibrary {
public:
    explicit ResourceLibrary(QStringList folders = PluginFolders());

    // Whether the library can be loaded at all.
    bool IsPresent() const;

    // "ICON_" + number, with every size the library holds.
    QIcon Icon(int number) const;
    // "BITMAP_0" and other pictures by name.
    QPixmap Picture(const char* name) const;

private:
    QByteArray Bytes(const char* name) const;

    QStringList Folders;
};
