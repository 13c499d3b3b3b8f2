#pragma once
#include <QPoint>

#include <optional>

// The screen point at which a status-notifier host asks for the tray
// icon's menu. The host passes it with its ContextMenu(x, y) call, but Qt's
// item hands the program only "context menu wanted", without the point; a
// watch on the calls that reach the program keeps it until the menu opens.
//
// Starts watching (once per run; a no-op where there is no D-Bus).
void WatchTrayHostPoints();

// The point of the host's last ContextMenu call, once: the call that opens
// the menu takes it, so a later right click in an XEmbed tray never opens
// at a stale point. Nothing when no host asked since the last take.
std::optional<QPoint> TakeTrayHostPoint();
