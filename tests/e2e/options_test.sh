#!/usr/bin/env bash
# Options from the main window's context menu: a status form chosen in the
# dialog shows in the left panel while the dialog is still open, and reaches
# the settings file when the program ends.
set -u
source "$(dirname "$0")/lib.sh" "$@"
# English day names in the long date, as date(1) writes them here.
export LC_ALL=C

# The left status panel of the main window as a picture.
left_panel() {
  import -window "$main" -crop 120x15+3+183 +repage "$WORKDIR/$1.png" 2>/dev/null || fail "no picture of the status bar"
}

start_miravel
main=$(wait_for_window Miravel) || fail "no main window"
sleep 0.5
left_panel short

# Right-click the calendar's middle, then "Options", the sixth item from the
# top (Annual Calendar, Day of Year, Send To Tray, Print, Bitmap, Options);
# items added after it do not move it.
xdotool mousemove --window "$main" 125 80 click 3
sleep 0.5
xdotool key Down Down Down Down Down Down Return
options=$(wait_for_window Options 20) || fail "the context menu did not open Options"
expect_title "$options" Options
expect_title "$main" Miravel
pass "Options opened from the context menu"

# "Long Date": the Status Date Display group at 4,72, its button at 4,33.
xdotool mousemove --window "$options" 20 113 click 1
changed=""
for _ in $(seq 30); do
  sleep 0.1
  left_panel long
  if [ "$(compare -metric AE "$WORKDIR/short.png" "$WORKDIR/long.png" null: 2>&1)" != 0 ]; then
    changed=yes; break
  fi
done
[ -n "$changed" ] || fail "the left panel did not change while the dialog was open"
[ -n "$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null)" ] || fail "the dialog closed on the click"
pass "Long Date changed the left panel while the dialog is open"

"$TOOLS/SendDeleteRequest" "$options" || fail "could not close the dialog"
for _ in $(seq 50); do
  [ -z "$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Options$' 2>/dev/null)" ] || fail "the close box did not close the dialog"

# The panel states the long date: a double click copies it.
xdotool mousemove --window "$main" 40 190 click --repeat 2 --delay 80 1
long=""
for _ in $(seq 30); do
  long=$(xclip -o -selection clipboard 2>/dev/null)
  [ -n "$long" ] && break
  sleep 0.1
done
case "$long" in
  *"$(date +%A)"*"$(date +%Y)"*) pass "the left panel reads the long date '$long'" ;;
  *) fail "the left panel reads '$long', not today's long date" ;;
esac

"$TOOLS/SendDeleteRequest" "$main" || fail "could not close the main window"
wait_for_exit "$LAST_PID" || fail "the program did not end"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
grep -q $'^Statusformat=4\r$' "$CONFIG_SETTINGS" || fail "mv.ini does not hold Statusformat=4"
pass "closed with the close box, exited, and mv.ini holds Statusformat=4"
echo "e2e options: all checks passed"
