#!/usr/bin/env bash
# A screen reader's view of Miravel through the accessibility bus (AT-SPI):
# the windows are titled frames, the month calendar is a table of 42 named
# day cells with today's marked, an arrow key moves the focus to the next
# day and says so, both status panels read as texts named by what they
# show, the annual window lists its days, the options dialog's painted
# buttons read as buttons with their states, and every text box answers
# every question about its text. The tree before and after is left in
# $MIRAVEL_A11Y_DUMP_DIR when that is set.
set -u
# A session bus of its own, on which the accessibility bus starts.
if [ -z "${MIRAVEL_E2E_SESSION_BUS:-}" ]; then
  export MIRAVEL_E2E_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh" "$@"
# Dates in the status bar read yyyy-mm-dd in this locale.
export LC_ALL=C
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
PROBE=(/usr/bin/python3 "$(dirname "$(realpath "$0")")/accessibility_probe.py")

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)

start_miravel
main=$(wait_for_window Miravel) || fail "no main window"
xdotool windowfocus --sync "$main" || fail "could not focus the main window"
sleep 0.5

dump() { [ -n "${MIRAVEL_A11Y_DUMP_DIR:-}" ] && "${PROBE[@]}" dump >"$MIRAVEL_A11Y_DUMP_DIR/$1.txt"; return 0; }
dump main
"${PROBE[@]}" month || fail "month calendar"
"${PROBE[@]}" keys Right || fail "keys"

# The command box holding "+10", the caret at its end.
xdotool key Tab
xdotool type --delay 100 "+10"
"${PROBE[@]}" text "Date command" || fail "the command box"
xdotool key ctrl+a BackSpace

# The day-number window from the context menu, its second item.
xdotool mousemove --window "$main" 60 190 click 3
sleep 0.5
xdotool key Down Down Return
wait_for_window "Day No. to Date" 20 >/dev/null || fail "the context menu did not open the day-number window"
sleep 0.5
"${PROBE[@]}" text "Day of the year" "Year" || fail "the day-number window's boxes"
xdotool key Escape

# The annual window from the context menu on the status bar, its first item.
xdotool mousemove --window "$main" 60 190 click 3
sleep 0.5
xdotool key Down Return
year=$(date +%Y)
annual=$(wait_for_window "$year Annual Calendar" 20) || fail "no window '$year Annual Calendar'"
xdotool windowfocus --sync "$annual" || fail "could not focus the annual window"
sleep 0.5
dump annual
"${PROBE[@]}" annual "$year" || fail "annual window"
"${PROBE[@]}" text "Year" || fail "the annual window's year box"

# Options, the sixth item of the context menu, opened on the status bar
# (the annual window now covers the calendar's middle).
xdotool windowfocus --sync "$main" || fail "could not focus the main window again"
xdotool mousemove --window "$main" 60 190 click 3
sleep 0.5
xdotool key Down Down Down Down Down Down Return
wait_for_window Options 20 >/dev/null || fail "the context menu did not open Options"
sleep 0.5
dump options
"${PROBE[@]}" options || fail "options dialog"
"${PROBE[@]}" text "Own date picture" || fail "the options dialog's picture box"
echo "e2e accessibility: all checks passed"
