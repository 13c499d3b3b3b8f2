#include "dialogs/ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace {

// The icon drawn for the launcher at build time, in the icon theme folder
// that lies relative to the program (in the build folder as after an
// install); null when it is not there.
QIcon ThemeIconBesideProgram()
{
    if (QCoreApplication::instance() == nullptr)
        return {};
    const QDir theme(QCoreApplication::applicationDirPath() + QStringLiteral("/" MIRAVEL_ICON_FOLDER_FROM_PROGRAM));
    QIcon icon;
    for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = theme.filePath(size + QStringLiteral("/apps/" MIRAVEL_APP_ID ".png"));
        if (QFileInfo::exists(file))
            icon.addFile(file);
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
