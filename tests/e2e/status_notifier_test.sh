#!/usr/bin/env bash
# The tray icon in a status-notifier tray: on a session bus of its own with
# a small watcher (status_notifier.py), the program registers its icon as a
# StatusNotifierItem, and the host's calls work as clicks do in an XEmbed
# tray: Activate shows the window, SecondaryActivate copies today's date.
# The item hands the host the tray menu over com.canonical.dbusmenu, on X11
# too, and the host's ContextMenu opens no second menu of its own. The tip
# carries the week, the picture comes at several sizes, and at the day's
# change the icon and the tip change over D-Bus. "Today" comes from a file
# (MIRAVEL_TEST_TODAY_FILE), so the day change happens when the test says.
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${MIRAVEL_E2E_BUS:-}" ]; then
  export MIRAVEL_E2E_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$HERE/lib.sh" "$@"
export LC_ALL=C
# The week of a date as the program numbers it by default (ISO 8601).
iso_week() { date -d "$1" +%V | sed 's/^0//'; }

"${SNI[@]}" watcher "$WORKDIR/items" &
PIDS+=($!)
poll 30 bus_has org.kde.StatusNotifierWatcher || fail "the watcher did not start"

first_day=2026-03-15   # a Sunday: the next day starts a new week
next_day=2026-03-16
echo "$first_day" > "$WORKDIR/today"
export MIRAVEL_TEST_TODAY_FILE="$WORKDIR/today"

start_miravel /T
registered() { ITEM=$(head -n 1 "$WORKDIR/items" 2>/dev/null); [ -n "$ITEM" ]; }
poll 60 registered || fail "no StatusNotifierItem registered with the watcher"
pass "the tray icon registers as a StatusNotifierItem ($ITEM)"
[ -z "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ] || fail "/T: a window was shown"
pass "/T: no window, with a status-notifier tray"

"${SNI[@]}" listen "$ITEM" "$WORKDIR/signals" &
PIDS+=($!)
poll 30 grep -qs listening "$WORKDIR/signals" || fail "could not listen to the item's signals"

# The tip: the week of today.
tip=$("${SNI[@]}" tooltip "$ITEM") || fail "the item has no ToolTip"
[ "$tip" = "Week $(iso_week "$first_day")" ] || fail "the tip is '$tip', not the week of $first_day"
pass "the tip carries the week ($tip)"

# The picture: several sizes, each whole. Qt pads a picture that lacks a
# small or a middle size with a scaled copy at 22 or 64 pixels, so only the
# other sizes show pictures of the icon's own.
"${SNI[@]}" pixmaps "$ITEM" > "$WORKDIR/pixmaps-before" || fail "IconPixmap is malformed"
sizes=$(cut -d' ' -f1 "$WORKDIR/pixmaps-before" | grep -vx '22x22\|64x64' | sort -u | wc -l)
[ "$sizes" -ge 2 ] || fail "IconPixmap offers one picture of its own only: $(cat "$WORKDIR/pixmaps-before")"
pass "IconPixmap offers $sizes sizes: $(cut -d' ' -f1 "$WORKDIR/pixmaps-before" | tr '\n' ' ')"

# Activate: the window comes.
"${SNI[@]}" call "$ITEM" Activate 0 0 || fail "Activate failed"
main=$(wait_for_window Miravel) || fail "Activate did not show the window"
pass "Activate shows the window"

# SecondaryActivate: today's date, by the program's clock, on the clipboard.
echo -n nothing | xclip -selection clipboard
"${SNI[@]}" call "$ITEM" SecondaryActivate 0 0 || fail "SecondaryActivate failed"
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$first_day" ]; }
poll 30 copied || fail "SecondaryActivate did not copy $first_day (clipboard: '$(xclip -o -selection clipboard 2>/dev/null)')"
pass "SecondaryActivate copies today's date"

# The menu is the host's to draw: the item offers it over D-Bus with the
# captions the program's own menu would show, and ContextMenu opens no menu
# of the program's own on top.
menu=$("${SNI[@]}" labels "$ITEM" 2>&1 | tr '\n' '|')
[ "$menu" = "Send to Tray|Annual Calendar|-|About|-|Exit|" ] || fail "the item's menu reads '$menu'"
pass "the item offers the tray menu over D-Bus, on X11 too"
menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --class '^miravel$' 2>/dev/null); do
    [ "$id" = "$main" ] && continue
    [ "$(window_info "$id" "Override Redirect State")" = yes ] && return 0
  done
  return 1
}
"${SNI[@]}" call "$ITEM" ContextMenu 700 500 || fail "ContextMenu failed"
sleep 1
menu_window && fail "ContextMenu opened a menu of the program's own beside the host's"
pass "ContextMenu opens no second menu"

# The day changes: a new picture and a new tip, announced over D-Bus.
echo "$next_day" > "$WORKDIR/today"
icon_changed() {
  "${SNI[@]}" pixmaps "$ITEM" > "$WORKDIR/pixmaps-after" && ! cmp -s "$WORKDIR/pixmaps-before" "$WORKDIR/pixmaps-after"
}
poll 30 icon_changed || fail "the icon did not change at the day's change"
poll 10 grep -qsx NewIcon "$WORKDIR/signals" || fail "no NewIcon signal at the day's change"
pass "the icon changes at the day's change, with NewIcon"
tip=$("${SNI[@]}" tooltip "$ITEM")
[ "$tip" = "Week $(iso_week "$next_day")" ] || fail "after the day's change the tip is '$tip'"
poll 10 grep -qsx NewToolTip "$WORKDIR/signals" || fail "no NewToolTip signal at the day's change"
pass "the tip follows the new week, with NewToolTip"

kill -TERM "$LAST_PID"
wait_for_exit "$LAST_PID" 60 || fail "SIGTERM did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e status_notifier: all checks passed"
