#include "dialogs/TrayHostPoint.h"

#if defined(MIRAVEL_HAVE_DBUS)
#include <QDBusMessage>
#include <QList>
#include <QVariant>

// Qt D-Bus calls each hook on the main thread with every method call that
// reaches the program, just before the call is delivered to its object. It
// is exported by the library but declared only in its private headers; the
// signature has stayed the same since Qt 4.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage&));
#endif

#include <utility>

namespace {

// The hook is a plain function, so what it hears has to live here. Only
// the main thread touches it (the hook runs there, and so does the menu).
std::optional<QPoint>& HeardPoint()
{
    static std::optional<QPoint> point;
    return point;
}

#if defined(MIRAVEL_HAVE_DBUS)
void HearCall(const QDBusMessage& call)
{
    if (call.interface() != QLatin1String("org.kde.StatusNotifierItem") ||
        call.member() != QLatin1String("ContextMenu"))
        return;
    const QList<QVariant> arguments = call.arguments();
    if (arguments.size() != 2)
        return;
    bool xRead = false;
    bool yRead = false;
    const int x = arguments[0].toInt(&xRead);
    const int y = arguments[1].toInt(&yRead);
    if (xRead && yRead)
        HeardPoint() = QPoint(x, y);
}
#endif

}  // namespace

void WatchTrayHostPoints()
{
#if defined(MIRAVEL_HAVE_DBUS)
    static const bool watching = [] {
        qDBusAddSpyHook(&HearCall);
        return true;
    }();
    (void)watching;
#endif
}

std::optional<QPoint> TakeTrayHostPoint()
{
    return std::exchange(HeardPoint(), std::nullopt);
}
