#!/usr/bin/env bash
# The tray answers while a dialog of the program is open. With Options up:
# a middle click on the icon copies today's date, a left click brings the
# main window forward with the dialog still on top of it, a right click
# opens the tray menu, and its "Exit" ends the program, the dialog's
# choice (Monday as the first day of the week) written to the settings.
# MIRAVEL_E2E_SHOTS=<folder> keeps a screenshot of the menu over the dialog.
set -u
source "$(dirname "$0")/lib.sh" "$@"
# The date's picture is yyyy-mm-dd under the C locale.
export LC_ALL=C

start_tray || fail "trayer did not open a tray"
start_miravel
main=$(wait_for_window Miravel) || fail "no main window"
icon_present() { ICON=$(tray_icon_window); [ -n "$ICON" ]; }
poll 60 icon_present || fail "no icon appeared in the tray"
sleep 0.5
read -r icon_x icon_y < <(centre_of "$ICON")

# Options, the context menu's sixth item; then "Monday" (133,43 in it).
xdotool mousemove --window "$main" 125 80 click 3
sleep 0.5
xdotool key Down Down Down Down Down Down Return
options=$(wait_for_window Options 20) || fail "the context menu did not open Options"
xdotool mousemove --window "$options" 140 50 click 1
sleep 0.3

# Middle button: today's date on the clipboard, the dialog still open.
echo -n "nothing yet" | xclip -selection clipboard
before=$(date +%Y-%m-%d)
xdotool mousemove "$icon_x" "$icon_y" click 2
copied_today() {
  local text; text=$(xclip -o -selection clipboard 2>/dev/null)
  [ "$text" = "$before" ] || [ "$text" = "$(date +%Y-%m-%d)" ]
}
poll 20 copied_today || fail "with Options open, a middle click did not copy today's date (clipboard: '$(xclip -o -selection clipboard 2>/dev/null)')"
pass "with Options open, a middle click on the icon copies today's date"

# Left button: both windows stay, the dialog above the main window.
xdotool mousemove "$icon_x" "$icon_y" click 1
sleep 0.5
[ "$(window_info "$main" "Map State")" = IsViewable ] || fail "the main window is not shown after a left click"
[ "$(window_info "$options" "Map State")" = IsViewable ] || fail "the dialog went away on a left click"
# Children of the root are listed from the top of the stack down.
stack=$(xwininfo -root -children | awk '/^ +0x/ { print $1 }')
main_at=$(echo "$stack" | grep -n -x "$(printf '0x%x' "$main")" | cut -d: -f1)
options_at=$(echo "$stack" | grep -n -x "$(printf '0x%x' "$options")" | cut -d: -f1)
[ -n "$main_at" ] && [ -n "$options_at" ] || fail "the two windows are not in the root's stack"
[ "$options_at" -lt "$main_at" ] || fail "after a left click the dialog lies below the main window"
pass "with Options open, a left click brings the window forward with the dialog on top"

# Right button: the tray menu; "Exit", its last item, ends the program.
xdotool mousemove "$icon_x" "$icon_y" click 3
menu_window() {
  local id
  for id in $(xdotool search --onlyvisible --class '^miravel$' 2>/dev/null); do
    [ "$id" = "$((ICON))" ] || [ "$id" = "$main" ] || [ "$id" = "$options" ] && continue
    [ "$(window_info "$id" "Override Redirect State")" = yes ] && { MENU=$id; return 0; }
  done
  return 1
}
poll 20 menu_window || fail "with Options open, a right click on the icon did not open the tray menu"
pass "with Options open, a right click on the icon opens the tray menu"
sleep 0.3
[ -n "${MIRAVEL_E2E_SHOTS:-}" ] && import -window root "$MIRAVEL_E2E_SHOTS/tray-menu-over-options.png"
menu_x=$(window_info "$MENU" "Absolute upper-left X"); menu_y=$(window_info "$MENU" "Absolute upper-left Y")
menu_w=$(window_info "$MENU" "Width"); menu_h=$(window_info "$MENU" "Height")
xdotool mousemove "$((menu_x + menu_w / 2))" "$((menu_y + menu_h - 10))" click 1
wait_for_exit "$LAST_PID" 60 || fail "Exit did not end the program while Options was open"
[ "$EXIT_STATUS" = 0 ] || fail "Exit ended the program with status $EXIT_STATUS"
grep -q $'^Fdow=2\r$' "$CONFIG_SETTINGS" || fail "the settings file does not hold the dialog's Monday (Fdow=2)"
pass "Exit from the tray ends the program and writes the open dialog's choice"
echo "e2e tray with a dialog open: all checks passed"
