#pragma once
// The real resource library from the build folder, loaded for a test and
// freed when it ends.
#include "mrvrsc/ResourceLookup.h"

#include <QByteArray>
#include <QImage>
#include <QLibrary>
#include <QString>

#include <set>
#include <string>
#include <vector>

class LoadedResourceLibrary {
public:
    LoadedResourceLibrary();
    ~LoadedResourceLibrary();

    bool Loaded() const { return Lookup != nullptr && NameAt != nullptr; }
    QString Error() const { return Library.errorString(); }

    // The resource's bytes copied out of the library; empty when missing.
    QByteArray Bytes(const char* name) const;
    std::vector<std::string> Names() const;

    MiravelResourceFunction Lookup = nullptr;
    MiravelResourceNameFunction NameAt = nullptr;

private:
    QLibrary Library;
};

// The names the program asks for: "ICON_" + 0..62, 100..103, 201..262,
// 301..362, and "BITMAP_0".
std::set<std::string> ExpectedNames();

// Every image of an icon file, in file order.
std::vector<QImage> IconImages(const QByteArray& iconFile);
