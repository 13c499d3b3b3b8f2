#pragma once
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder holding one fixture library under a plug-in
// library's file name, or nothing when no fixture is named.
class PluginFolder {
public:
    PluginFolder(const char* fixture, const char* libraryFileName)
    {
        if (fixture != nullptr)
            QFile::copy(QStringLiteral(OUTSIDE_FIXTURE_DIR "/") + fixture + ".so", Dir.filePath(libraryFileName));
    }
    QString Path() const { return Dir.path(); }
    QStringList Folders() const { return {Dir.path()}; }

private:
    QTemporaryDir Dir;
};
