/*
 * Fills the about text with the version compiled in as MIRAVEL_VERSION and shows it in a message
 * box that holds up its caller until the user closes it.
 */
#include "mrvutil/AboutBox.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

QString AboutText()
{
    return QStringLiteral("<p><b>Miravel</b> version %1</p>"
                          "<p>A small desktop calendar: a month grid with week numbers, date arithmetic "
                          "and today's date in the tray.</p>"
                          "<p>Copyright (c) 2026 The Miravel developers</p>"
                          "<p>Released under the MIT License.</p>")
        .arg(QStringLiteral(MIRAVEL_VERSION));
}

void ShowAbout(QWidget* parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Miravel"), AboutText(), QMessageBox::Ok, parent);
    const QIcon icon = QApplication::windowIcon();
    // Without an application icon the box keeps NoIcon and shows the text alone.
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(64));
    // Modal to its window only, so the tray keeps answering while it is up.
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}
