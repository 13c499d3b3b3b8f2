/*
 * Works out where a window must sit so that its frame fits the available area of one screen, and
 * moves it there. The frame picks the screen, both rectangles become edge boxes for
 * PlaceWhollyInside, and the corner that comes back is turned into a window position.
 */
#include "platform/qt/WindowPlacement.h"

#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

EdgeRect ToBox(const QRect& rect)
{
    // QRect::right() is left + width - 1, so the edge is computed: left 10, width 100 gives 110.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

const QScreen* ScreenUnder(const QRect& frame)
{
    const QScreen* best = QGuiApplication::primaryScreen();
    long long bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(frame);
        const long long area = common.isEmpty() ? 0 : 1LL * common.width() * common.height();
        // Strictly greater, so equal shares keep the earlier screen.
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace

QPoint PlaceWhollyOnScreen(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = ScreenUnder(frame);
    if (screen == nullptr)
        return window.pos();
    const Point corner = PlaceWhollyInside(ToBox(frame), ToBox(screen->availableGeometry()));
    // The frame's corner moves by as much as the window's.
    return window.pos() + QPoint(corner.X - frame.left(), corner.Y - frame.top());
}

bool MoveWhollyOnScreen(QWidget& window)
{
    const QPoint place = PlaceWhollyOnScreen(window);
    if (place == window.pos())
        return false;
    window.move(place);
    return true;
}
