#!/usr/bin/env bash
# The tray icon with a tray host on the desktop (trayer): "/T" shows no
# window but an icon; a left click on the icon shows the window, a middle
# click copies today's date, a right click opens the tray menu, and its
# "Exit" ends the program with status 0 after writing the settings.
# MIRAVEL_E2E_SHOTS=<folder> keeps screenshots of the icon and the open menu.
set -u
source "$(dirname "$0")/lib.sh" "$@"
# The date's picture is yyyy-mm-dd under the C locale.
export LC_ALL=C

start_tray || fail "trayer did not open a tray"

shoot() {
  [ -n "${MIRAVEL_E2E_SHOTS:-}" ] && import -window root "$MIRAVEL_E2E_SHOTS/$1.png"
  return 0
}

start_miravel /T
icon_present() { ICON=$(tray_icon_window); [ -n "$ICON" ]; }
poll 60 icon_present || fail "/T: no icon appeared in the tray"
[ "$(window_info "$ICON" "Map State")" = IsViewable ] || fail "the tray icon is not shown"
[ -z "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ] || fail "/T: a window was shown"
pass "/T: an icon in the tray and no window"
sleep 0.5; shoot tray-icon
read -r icon_x icon_y < <(centre_of "$ICON")

# Left button: the window comes back.
xdotool mousemove "$icon_x" "$icon_y" click 1
main=$(wait_for_window Miravel) || fail "a left click on the icon did not show the window"
[ "$(window_info "$main" "Width")x$(window_info "$main" "Height")" = 250x200 ] || fail "the shown window is not the main window"
pass "left click on the icon shows the window"

# Middle button: today's date on the clipboard.
before=$(date +%Y-%m-%d)
xdotool mousemove "$icon_x" "$icon_y" click 2
copied_today() {
  local text; text=$(xclip -o -selection clipboard 2>/dev/null)
  [ "$text" = "$before" ] || [ "$text" = "$(date +%Y-%m-%d)" ]
}
poll 30 copied_today || fail "a middle click did not copy today's date (clipboard: '$(xclip -o -selection clipboard 2>/dev/null)')"
pass "middle click on the icon copies today's date"

# Right button: the tray menu, a popup of the program's own beside the icon.
xdotool mousemove "$icon_x" "$icon_y" click 3
menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --class '^miravel$' 2>/dev/null); do
    [ "$id" = "$((ICON))" ] || [ "$id" = "$main" ] && continue
    [ "$(window_info "$id" "Override Redirect State")" = yes ] && { MENU=$id; return 0; }
  done
  return 1
}
poll 30 menu_window || fail "a right click on the icon did not open the tray menu"
sleep 0.5
# In an XEmbed tray the menu is the program's own, drawn with the day's
# band, and no plain menu of Qt's beside it: one menu.
menus=0
for id in $(xdotool search --onlyvisible --class '^miravel$' 2>/dev/null); do
  [ "$id" = "$((ICON))" ] || [ "$id" = "$main" ] && continue
  [ "$(window_info "$id" "Override Redirect State")" = yes ] && menus=$((menus + 1))
done
[ "$menus" = 1 ] || fail "a right click opened $menus menus"
pass "right click on the icon opens the tray menu, the program's own alone"
shoot tray-menu

# "Exit", the menu's last item: the program writes its settings and ends.
menu_x=$(window_info "$MENU" "Absolute upper-left X"); menu_y=$(window_info "$MENU" "Absolute upper-left Y")
menu_w=$(window_info "$MENU" "Width"); menu_h=$(window_info "$MENU" "Height")
xdotool mousemove "$((menu_x + menu_w / 2))" "$((menu_y + menu_h - 10))" click 1
wait_for_exit "$LAST_PID" 60 || fail "Exit did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "Exit ended the program with status $EXIT_STATUS"
[ -s "$CONFIG_SETTINGS" ] || fail "Exit did not write mv.ini"
pass "Exit writes mv.ini and ends the program with status 0"
echo "e2e tray: all checks passed"
