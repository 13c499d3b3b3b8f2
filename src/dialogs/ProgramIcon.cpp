#include "dialogs/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// The largest picture a window or a tray asks of the program's icon: the
// window manager and the tray take 16 to 64 pixels, launchers take the
// installed theme icon by name. Reading the 128 and 256 pixel files as well
// cost most of the icon's time at every start, for pictures nobody shows.
constexpr int LargestWindowIconSize = 64;

// The picture in one PNG file of the icon theme; null when it cannot be read.
// The format is named so that Qt does not load every image plug-in it has to
// ask which of them reads the file.
// The file is read unbuffered: a picture of a few kilobytes gains nothing
// from Qt's read buffer, whose code the start would page in for it alone.
QPixmap ThemePicture(const QString& file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QImageReader reader(&input, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The icon drawn for the launcher at build time, in the icon theme folder
// that lies relative to the program (in the build folder as after an
// install), at the sizes a window or a tray uses; null when it is not there.
QIcon ThemeIconBesideProgram()
{
    if (QCoreApplication::instance() == nullptr)
        return {};
    const QDir theme(QCoreApplication::applicationDirPath() + QStringLiteral("/" MIRAVEL_ICON_FOLDER_FROM_PROGRAM));
    QIcon icon;
    for (const QString& sizeFolder : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The theme's folders are named "<width>x<height>".
        const int size = sizeFolder.section(QLatin1Char('x'), 0, 0).toInt();
        if (size <= 0 || size > LargestWindowIconSize)
            continue;
        const QString file = theme.filePath(sizeFolder + QStringLiteral("/apps/" MIRAVEL_APP_ID ".png"));
        if (!QFileInfo::exists(file))
            continue;
        if (const QPixmap picture = ThemePicture(file); !picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}

QPixmap CalendarSheet(int size)
{
    QPixmap sheet(size, size);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    const int margin = size / 16;
    const QRect page(margin, margin, size - 2 * margin, size - 2 * margin);
    painter.fillRect(page, Qt::white);
    const QRect header(page.left(), page.top(), page.width(), page.height() / 4);
    painter.fillRect(header, QColor(0x22, 0x50, 0xFA));
    // Three rows of day cells.
    const int cell = page.width() / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x60, 0x60, 0x60));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int x = page.left() + cell / 2 + column * cell + cell / 4;
            const int y = header.bottom() + cell / 2 + row * cell;
            painter.drawRect(x, y, std::max(1, cell / 2), std::max(1, cell / 2));
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    return sheet;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon = ThemeIconBesideProgram();
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral(MIRAVEL_APP_ID));
    if (!icon.isNull())
        return icon;
    // Neither installed nor built beside the program: a sheet drawn here.
    for (const int size : {16, 32})
        icon.addPixmap(CalendarSheet(size));
    return icon;
}
