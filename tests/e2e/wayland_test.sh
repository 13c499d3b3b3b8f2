#!/usr/bin/env bash
# Miravel in a Wayland session, under weston's headless compositor with
# Xwayland beside it.
# - Natively (WAYLAND_DISPLAY alone): the window opens, the tray icon hands
#   the status-notifier host its menu over D-Bus (com.canonical.dbusmenu) for
#   the host to draw beside the icon, a click there runs the command, the
#   host's ContextMenu opens no second menu of the program's own, the day's
#   change reaches the tray icon, and the stored place, which Wayland never
#   tells a program, is written back as it was read.
#   The window menus natively: wayland_menus_test.sh.
# - With X11 offered too (DISPLAY and WAYLAND_DISPLAY): the program runs on
#   X11 unless QT_QPA_PLATFORM names a platform, and keeps its place there.
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${MIRAVEL_E2E_BUS:-}" ]; then
  export MIRAVEL_E2E_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
# The compositor stands in for the virtual X display of the other tests.
export MIRAVEL_E2E_DISPLAY=weston
unset DISPLAY WAYLAND_DISPLAY
source "$HERE/lib.sh" "$@"
export LC_ALL=C
stored_place() { tr -d '\r' < "$WORKDIR/mv.ini" | grep -E '^(Left|Top)=' | tr '\n' ' '; }
store_place() { printf '[Settings]\r\nLeft=%s\r\nTop=%s\r\n' "$1" "$2" > "$WORKDIR/mv.ini"; }
end_miravel() {
  kill -TERM "$LAST_PID"
  wait_for_exit "$LAST_PID" 60 || fail "$1: SIGTERM did not end the program"
  [ "$EXIT_STATUS" = 0 ] || fail "$1: the program ended with status $EXIT_STATUS"
}

# The compositor, with Xwayland started on the first X client.
weston --backend=headless-backend.so --socket=miravel-e2e --xwayland --width=1280 --height=1024 \
  --idle-time=0 --log="$WORKDIR/weston.log" &
PIDS+=($!)
x_display() { X_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORKDIR/weston.log" 2>/dev/null); [ -n "$X_DISPLAY" ]; }
poll 60 x_display || fail "weston did not start with Xwayland: $(cat "$WORKDIR/weston.log")"
[ -S "$XDG_RUNTIME_DIR/miravel-e2e" ] || fail "weston made no socket"
pass "weston runs headless, Xwayland on $X_DISPLAY"

"${SNI[@]}" watcher "$WORKDIR/items" &
PIDS+=($!)
poll 30 bus_has org.kde.StatusNotifierWatcher || fail "the watcher did not start"
echo 2026-03-15 > "$WORKDIR/today"
export MIRAVEL_TEST_TODAY_FILE="$WORKDIR/today"
ANNUAL_TITLE="2026 Annual Calendar"

# --- Natively on Wayland --------------------------------------------------
store_place 300 200
WAYLAND_DISPLAY=miravel-e2e WAYLAND_DEBUG=client start_miravel 2> "$WORKDIR/native.log"
# The protocol log shows the window's surface made, titled and shown on the
# compositor's output.
shown_natively() {
  grep -q 'xdg_toplevel@[0-9]*\.set_title("Miravel")' "$WORKDIR/native.log" &&
    grep -q 'wl_surface@[0-9]*\.enter(wl_output' "$WORKDIR/native.log"
}
poll 60 shown_natively || fail "natively: the window did not open"
pass "natively: the window opens"

registered() { ITEM=$(head -n 1 "$WORKDIR/items" 2>/dev/null); [ -n "$ITEM" ]; }
poll 60 registered || fail "natively: the tray icon did not register with the watcher"
"${SNI[@]}" listen "$ITEM" "$WORKDIR/signals" &
PIDS+=($!)
poll 30 grep -qs listening "$WORKDIR/signals" || fail "could not listen to the item's signals"

# The status-notifier host draws the tray menu beside its icon: the item
# offers it over D-Bus with the tray menu's captions, "Send to Tray" while
# the window shows.
menu=$("${SNI[@]}" menu "$ITEM" 2>&1) || fail "natively: $menu"
menu=$(echo "$menu" | tr '\n' '|')
[ "$menu" = "Send to Tray|Annual Calendar|-|About|-|Exit|" ] || fail "natively: the item's menu reads $menu"
pass "natively: the item hands the tray menu to the host"

# A host that still asks the item for its menu gets no second menu, opened
# wherever the compositor puts it; a click in the host's menu runs the
# command, and Annual Calendar's window is the one new surface.
surfaces() { grep -c 'get_toplevel\|get_popup' "$WORKDIR/native.log"; }
before=$(surfaces)
"${SNI[@]}" call "$ITEM" ContextMenu 700 500 || fail "ContextMenu failed"
"${SNI[@]}" click "$ITEM" "Annual Calendar" || fail "natively: the host's click did not reach the menu"
annual_shown() { grep -q "xdg_toplevel@[0-9]*\.set_title(\"$ANNUAL_TITLE\")" "$WORKDIR/native.log"; }
poll 30 annual_shown || fail "natively: the host's Annual Calendar opened no window"
[ "$(surfaces)" -eq $((before + 1)) ] ||
  fail "natively: $(($(surfaces) - before)) surfaces after ContextMenu and the host's click: $(grep -o 'get_toplevel\|get_popup' "$WORKDIR/native.log" | tail -n +$((before + 1)) | tr '\n' ' ')"
pass "natively: the host's menu runs the command, and ContextMenu opens no menu of the program's own"

echo 2026-03-16 > "$WORKDIR/today"
poll 30 grep -qsx NewIcon "$WORKDIR/signals" || fail "natively: the tray icon did not change at the day's change"
pass "natively: the day's change reaches the tray icon"

end_miravel natively
[ "$(stored_place)" = "Left=300 Top=200 " ] || fail "natively: the stored place became $(stored_place)"
pass "natively: the stored place is written back as it was read"

# --- X11 offered beside Wayland ---------------------------------------------
store_place 320 240
DISPLAY="$X_DISPLAY" WAYLAND_DISPLAY=miravel-e2e start_miravel
main=$(DISPLAY="$X_DISPLAY" wait_for_window Miravel) || fail "with X11 offered: no X11 window"
pass "with X11 offered: the program runs on X11"
end_miravel "with X11 offered"
[ "$(stored_place)" = "Left=320 Top=240 " ] || fail "with X11 offered: the stored place became $(stored_place)"
pass "with X11 offered: the stored place survives"

# The user's choice of platform stands.
QT_QPA_PLATFORM=wayland DISPLAY="$X_DISPLAY" WAYLAND_DISPLAY=miravel-e2e WAYLAND_DEBUG=client \
  start_miravel 2> "$WORKDIR/chosen.log"
chosen_shown() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Miravel")' "$WORKDIR/chosen.log"; }
poll 60 chosen_shown || fail "QT_QPA_PLATFORM=wayland: no Wayland window"
[ -z "$(DISPLAY="$X_DISPLAY" xdotool search --name '^Miravel$' 2>/dev/null)" ] || fail "QT_QPA_PLATFORM=wayland: an X11 window"
pass "QT_QPA_PLATFORM=wayland keeps the program on Wayland"
end_miravel "QT_QPA_PLATFORM=wayland"
echo "e2e wayland: all checks passed"
