#!/usr/bin/env bash
# The tray menu in a real desktop's status-notifier tray on X11: the
# notification area of xfce4-panel, whose systray plug-in is the watcher and
# the host, on a session bus of the test's own.
# - The icon registers as a status-notifier item, and its Menu is a
#   com.canonical.dbusmenu menu (not /NO_DBUSMENU): the panel draws it.
# - Its labels are the tray menu's captions from the first request on, read
#   without AboutToShow, and follow the windows.
# - The host's "clicked" runs the command.
# - A right click on the icon in the panel opens the panel's own drawing of
#   that menu, no second menu of the program's, and choosing its first entry
#   runs the command.
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${MIRAVEL_E2E_BUS:-}" ]; then
  export MIRAVEL_E2E_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$HERE/lib.sh" "$@"
export LC_ALL=C
command -v xfce4-panel >/dev/null || fail "xfce4-panel is not installed (scripts/install-deps installs it)"

# One panel along the top edge, holding the notification area alone.
channel="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$channel"
cat > "$channel/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="32"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
# The panel's settings daemon starts on the bus's demand: it must read the
# test's config home, not the real one.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR DISPLAY XAUTHORITY
xfce4-panel --disable-wm-check >"$WORKDIR/panel.log" 2>&1 &
PIDS+=($!)
poll 60 bus_has org.kde.StatusNotifierWatcher || fail "xfce4-panel's tray did not start: $(cat "$WORKDIR/panel.log")"
pass "xfce4-panel's notification area owns the status-notifier watcher"

echo 2026-03-15 > "$WORKDIR/today"
export MIRAVEL_TEST_TODAY_FILE="$WORKDIR/today"
ANNUAL_TITLE="2026 Annual Calendar"
start_miravel /T
registered() { ITEM=$("${SNI[@]}" items 2>/dev/null | head -n 1); [ -n "$ITEM" ]; }
poll 60 registered || fail "the tray icon did not register with xfce4-panel"
pass "the tray icon registers with xfce4-panel as a status-notifier item ($ITEM)"

labels() { "${SNI[@]}" labels "$ITEM" 2>&1 | tr '\n' '|'; }
expect_labels() {
  local got; got=$(labels)
  [ "$got" = "$1" ] || fail "$2: the item's menu reads '$got', not '$1'"
}
# Started in the tray: the first item restores the window, from the first
# request on.
expect_labels "Restore|Annual Calendar|-|About|-|Exit|" "at start"
pass "the item offers the tray menu over D-Bus, captioned as the program's own menu would be"

"${SNI[@]}" click "$ITEM" Restore || fail "the host's click on Restore failed"
main=$(wait_for_window Miravel) || fail "the host's Restore did not show the window"
expect_labels "Send to Tray|Annual Calendar|-|About|-|Exit|" "window shown"
"${SNI[@]}" click "$ITEM" "Annual Calendar" || fail "the host's click on Annual Calendar failed"
wait_for_window "$ANNUAL_TITLE" >/dev/null || fail "the host's Annual Calendar opened no window"
expect_labels "Send to Tray|Hide Annual Calendar|-|About|-|Exit|" "annual window shown"
"${SNI[@]}" click "$ITEM" "Send to Tray" || fail "the host's click on Send to Tray failed"
hidden() { [ -z "$(xdotool search --onlyvisible --name "^Miravel\$\|^$ANNUAL_TITLE\$" 2>/dev/null)" ]; }
poll 30 hidden || fail "the host's Send to Tray left a window shown"
expect_labels "Restore|Annual Calendar|-|About|-|Exit|" "both windows sent to the tray"
pass "the host's clicks run the commands, and the labels follow the windows"

# The panel itself: a right click on the icon, at the panel's left end.
panel=$(xdotool search --onlyvisible --class '^xfce4-panel$' 2>/dev/null | while read -r id; do
  [ "$(window_info "$id" Height)" -ge 20 ] && [ "$(window_info "$id" Width)" -ge 600 ] && { echo "$id"; break; }
done)
[ -n "$panel" ] || fail "no panel window on the screen"
px=$(window_info "$panel" "Absolute upper-left X"); py=$(window_info "$panel" "Absolute upper-left Y")
ph=$(window_info "$panel" Height)
own_menu() {
  local id
  for id in $(xdotool search --onlyvisible --class '^miravel$' 2>/dev/null); do
    [ "$(window_info "$id" "Override Redirect State")" = yes ] && return 0
  done
  return 1
}
# The panel's menus are top-level windows of their own, override-redirect
# and without a class: the one that is new since the click.
toplevels() { xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'; }
before=$(toplevels)
panel_menu() {
  local id
  for id in $(toplevels); do
    grep -qx "$id" <<<"$before" && continue
    [ "$(window_info "$id" "Map State")" = IsViewable ] || continue
    [ "$(window_info "$id" "Override Redirect State")" = yes ] && { MENU=$id; return 0; }
  done
  return 1
}
MENU=""
# The notification area is the panel's one plug-in: the icon is the square at
# its left end.
xdotool mousemove $((px + ph / 2)) $((py + ph / 2)) click 3
poll 10 panel_menu
[ -n "$MENU" ] || fail "a right click on the icon in the panel opened no menu"
# MIRAVEL_E2E_SHOTS names a folder for a picture of the screen to look at.
[ -n "${MIRAVEL_E2E_SHOTS:-}" ] && import -window root "$MIRAVEL_E2E_SHOTS/xfce-panel-menu.png"
own_menu && fail "the program opened a menu of its own beside the panel's"
pass "a right click on the icon opens the panel's menu ($(window_info "$MENU" Width)x$(window_info "$MENU" Height)), no second of the program's"
# Its first entry, clicked, restores the window.
mx=$(window_info "$MENU" "Absolute upper-left X"); my=$(window_info "$MENU" "Absolute upper-left Y")
xdotool mousemove $((mx + 30)) $((my + 16)) click 1
main=$(wait_for_window Miravel 10) || fail "the panel menu's first entry did not restore the window"
pass "the panel menu's Restore brings the window back"

kill -TERM "$LAST_PID"
wait_for_exit "$LAST_PID" 60 || fail "SIGTERM did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e xfce4-panel tray: all checks passed"
