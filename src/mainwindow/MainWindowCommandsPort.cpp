// The main window's side of its commands: the window operations the tray
// and the menus work with.
#include "mainwindow/MainWindow.h"

#include <QApplication>

bool MainWindow::IsWindowVisible() const
{
    return isVisible();
}

void MainWindow::ShowWindow()
{
    show();
}

void MainWindow::HideWindow()
{
    hide();
}

void MainWindow::MinimizeWindow()
{
    showMinimized();
}

void MainWindow::RestoreWindow()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void MainWindow::BringWindowToFront()
{
    raise();
    activateWindow();
    // A dialog open over the window stays on top of it and keeps the keys.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void MainWindow::CloseWindow()
{
    close();
}
