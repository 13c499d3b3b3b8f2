#pragma once
#include <QDir>
#include <QTemporaryDir>

// Makes an empty temporary folder the current directory for as long as it
// lives, so the settings file the window reads and writes is the test's own.
class ScratchFolder {
public:
    ScratchFolder()
        : Previous(QDir::currentPath())
    {
        QDir::setCurrent(Folder.path());
    }
    ~ScratchFolder() { QDir::setCurrent(Previous); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString FilePath(const QString& name) const { return Folder.filePath(name); }

private:
    QString Previous;
    QTemporaryDir Folder;
};
