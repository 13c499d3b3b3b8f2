#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtGlobal>

// Makes an empty temporary folder the current directory for as long as it
// lives, so the settings file the window reads and writes is the test's own.
// The folder is also the program's folder in a temporary config home, so
// the window's settings file is FilePath("mv.ini") whether the run finds it
// in the current directory or in the config home.
class ScratchFolder {
public:
    ScratchFolder()
        : Previous(QDir::currentPath())
        , PreviousConfigHome(qgetenv("XDG_CONFIG_HOME"))
        , HadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        QDir(ConfigHome.path()).mkdir(QStringLiteral("miravel"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome.path()));
        QDir::setCurrent(ConfigHome.filePath(QStringLiteral("miravel")));
    }
    ~ScratchFolder()
    {
        QDir::setCurrent(Previous);
        if (HadConfigHome)
            qputenv("XDG_CONFIG_HOME", PreviousConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString FilePath(const QString& name) const { return ConfigHome.filePath(QStringLiteral("miravel/") + name); }

private:
    QString Previous;
    QByteArray PreviousConfigHome;
    bool HadConfigHome;
    QTemporaryDir ConfigHome;
};
