#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

QIcon IconBesideProgram()
{
    const QDir theme(QApplication::applicationDirPath() + QStringLiteral("/" MIRAVEL_ICON_FOLDER_FROM_PROGRAM));
    QIcon icon;
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = theme.filePath(size + QStringLiteral("/apps/" MIRAVEL_APP_ID ".png"));
        if (QFileInfo::exists(file))
            icon.addFile(file);
    }
    return icon;
}

} // namespace

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(MIRAVEL_APP_ID));
    QIcon icon = IconBesideProgram();
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral(MIRAVEL_APP_ID));
    QApplication::setWindowIcon(icon);
}
