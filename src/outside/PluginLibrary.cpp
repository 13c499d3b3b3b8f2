/*
 * Looks for a plug-in library through an ordered list of folders and keeps the first file that
 * loads. PluginFolders builds the list, the constructor filters and searches it, and Resolve then
 * looks up exports in what was loaded. When nothing loads, Library stays null and each lookup
 * gives nullptr.
 */
#include "outside/PluginLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The folders the system's loader would search, as absolute paths.
QStringList SystemLibraryFolders()
{
    QStringList folders;
#if defined(Q_OS_WIN)
    folders << QDir::fromNativeSeparators(qEnvironmentVariable("SystemRoot") + QStringLiteral("/System32"));
#else
    // To the system's loader an empty entry means the current directory, so empty ones are
    // dropped. Relative ones stay listed until the constructor passes over them.
    const QString fromEnvironment = qEnvironmentVariable("LD_LIBRARY_PATH");
    for (const QString& folder : fromEnvironment.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    folders << QStringLiteral("/usr/local/lib") << QStringLiteral("/usr/lib/x86_64-linux-gnu")
            << QStringLiteral("/usr/lib/aarch64-linux-gnu") << QStringLiteral("/usr/lib") << QStringLiteral("/lib");
#endif
    return folders;
}

}  // namespace

QStringList PluginFolders(const QString& programFolder)
{
    QStringList folders;
    if (!programFolder.isEmpty()) {
        folders << programFolder;
        folders << QDir::cleanPath(programFolder + QStringLiteral("/" MIRAVEL_PLUGIN_FOLDER_FROM_PROGRAM));
    }
    folders << SystemLibraryFolders();
    return folders;
}

QStringList PluginFolders()
{
    // Qt knows the program's folder only once an application object exists; before that, just the
    // system folders are listed.
    return PluginFolders(QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString());
}

PluginLibrary::PluginLibrary(const QString& fileName, const QStringList& folders)
{
    // The canonical path has its symbolic links resolved, so a link to the current directory is
    // recognised as well.
    const QString currentDirectory = QDir::current().canonicalPath();
    for (const QString& folder : folders) {
        const QFileInfo place(folder);
        // Relative folders, and any way of naming the current directory, are
        // passed over.
        if (!place.isAbsolute() || place.canonicalFilePath() == currentDirectory)
            continue;
        const QFileInfo candidate(QDir(folder).filePath(fileName));
        if (!candidate.isFile())
            continue;
        auto library = std::make_unique<QLibrary>(candidate.absoluteFilePath());
        // A file that is there but does not load does not end the search; the next folder gets its
        // turn.
        if (library->load()) {
            Library = std::move(library);
            return;
        }
    }
}

PluginLibrary::~PluginLibrary()
{
    // QLibrary's own destructor would leave the library loaded. Pointers obtained from Resolve
    // must not be used after this.
    if (Library)
        Library->unload();
}

QFunctionPointer PluginLibrary::Resolve(const char* exportName) const
{
    return Library ? Library->resolve(exportName) : nullptr;
}
