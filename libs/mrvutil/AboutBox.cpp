#include "mrvutil/AboutBox.h"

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
    QMessageBox::about(parent, QStringLiteral("About Miravel"), AboutText());
}
