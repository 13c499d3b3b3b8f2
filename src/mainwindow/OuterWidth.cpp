/*
 * Turns a wanted outer width into a fixed client width, and does so again on each show, move or
 * resize of the window.
 */
#include "mainwindow/OuterWidth.h"

#include <QEvent>

#include <algorithm>

OuterWidth::OuterWidth(QWidget& window)
    : QObject(&window)
    , Window(window)
{
}

void OuterWidth::Keep(int outerWidth)
{
    // Zero means nothing is kept yet, so the filter goes in with the first width.
    if (Wanted == 0)
        Window.installEventFilter(this);
    Wanted = outerWidth;
    Apply();
}

bool OuterWidth::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == &Window && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        Apply();
    return QObject::eventFilter(watched, event);
}

void OuterWidth::Apply()
{
    // With 228 wanted and a frame of 16, the client gets 212.
    const int frameWidth = Window.frameGeometry().width() - Window.geometry().width();
    const int clientWidth = std::max(1, Wanted - frameWidth);
    // Setting the width can resize the window and lead back here; this test ends the loop.
    if (Window.minimumWidth() != clientWidth || Window.maximumWidth() != clientWidth)
        Window.setFixedWidth(clientWidth);
}
