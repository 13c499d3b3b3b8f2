// The main window's side of the options dialog: its calendar, the italic
// cue of "Go!" and the tray icon's refresh.
#include "dialogs/MainWindowCommands.h"
#include "mainwindow/MainWindow.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

// Whether a face shows slanted letters: a scalable face can be slanted, a
// bitmap face only when it has italic pictures of its own.
bool CanSlant(const QString& family)
{
    if (QFontDatabase::isSmoothlyScalable(family))
        return true;
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(),
                       [&](const QString& style) { return QFontDatabase::italic(family, style); });
}

}  // namespace

MonthCalendar& MainWindow::MainCalendar()
{
    return MonthView->Calendar();
}

void MainWindow::SetGoButtonItalic(bool italic)
{
    QFont font = GoButton->font();
    font.setItalic(italic);
    // The design face may be a bitmap face that cannot lean (the stand-in
    // for "MS Sans Serif" is one), which would hide the cue: the cue then
    // borrows the system's sans-serif face, and gives it back when it goes.
    if (italic && !CanSlant(font.family()))
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    else if (!italic)
        font.setFamily(this->font().family());
    GoButton->setFont(font);
}

void MainWindow::RefreshTrayIcon()
{
    Commands->RequestIconRefresh();
}
