#pragma once
#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

// Where the plug-in libraries are looked for: the program's own folder
// first (a build), then the installed libraries' folder relative to it
// (lib/miravel beside bin/), then the system's usual library folders. The
// current directory is never searched, so a library planted beside a
// settings file is not run.
QStringList PluginFolders(const QString& programFolder);
// The same for the running program.
QStringList PluginFolders();

// One plug-in library, loaded for one use and freed when this goes.
class PluginLibrary {
public:
    PluginLibrary(const QString& fileName, const QStringList& folders = PluginFolders());
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool IsLoaded() const { return Library != nullptr; }
    // The export of that exact name, or nullptr.
    QFunctionPointer Resolve(const char* exportName) const;

    template <typename Function> Function Find(const char* exportName) const
    {
        return reinterpret_cast<Function>(Resolve(exportName));
    }

private:
    std::unique_ptr<QLibrary> Library;
};
