// The main window's side of its commands: the window operations the tray
// and the menus work with.
#include "mainwindow/MainWindow.h"

#include <QApplication>

bool TForm1::IsWindowVisible() const
{
    return isVisible();
}

void TForm1::ShowWindow()
{
    show();
}

void TForm1::HideWindow()
{
    hide();
}

void TForm1::MinimizeWindow()
{
    showMinimized();
}

void TForm1::RestoreWindow()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TForm1::BringWindowToFront()
{
    raise();
    activateWindow();
    // A dialog open over the window stays on top of it and keeps the keys.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void TForm1::CloseWindow()
{
    close();
}
