#!/usr/bin/env bash
# A 1024 x 768 screen at a scale of 2: the main window, from a stored place
# that fits only at a scale of 1, opens wholly on the screen, and the stored
# place is written back unchanged. The annual window, 840 pixels tall at
# this scale, cannot fit the 768 of the screen: it opens wholly inside the
# screen's width with its top (its title) at the top of the screen.
# MIRAVEL_E2E_SHOTS=<folder> keeps a screenshot of both windows.
set -u
export MIRAVEL_E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib.sh" "$@"
export QT_SCALE_FACTOR=2
export LC_ALL=C

# Fails unless the window lies wholly on the 1024 x 768 screen.
expect_on_screen() {
  local id="$1" what="$2" x y w h
  x=$(window_info "$id" "Absolute upper-left X"); y=$(window_info "$id" "Absolute upper-left Y")
  w=$(window_info "$id" "Width"); h=$(window_info "$id" "Height")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ] ||
    fail "$what lies at $x,$y, $w x $h: not wholly on the 1024 x 768 screen"
  pass "$what lies wholly on the screen at $x,$y, $w x $h"
}
shoot() {
  [ -n "${MIRAVEL_E2E_SHOTS:-}" ] && import -window root "$MIRAVEL_E2E_SHOTS/$1.png"
  return 0
}

printf '[Settings]\r\nLeft=600\r\nTop=500\r\n' > "$WORKDIR/mv.ini"
start_miravel
main=$(wait_for_window Miravel) || fail "no main window"
sleep 0.5
expect_on_screen "$main" "the main window"
[ "$(window_info "$main" "Width")" = 500 ] || fail "the main window is not drawn at twice its size"

# Annual Calendar, the context menu's first item, from the status bar.
xdotool mousemove --window "$main" 120 380 click 3
sleep 0.5
xdotool key Down Return
annual=$(wait_for_window "$(date +%Y) Annual Calendar" 20) || fail "no annual window"
sleep 0.5
x=$(window_info "$annual" "Absolute upper-left X"); y=$(window_info "$annual" "Absolute upper-left Y")
w=$(window_info "$annual" "Width"); h=$(window_info "$annual" "Height")
[ "$h" -gt 768 ] || expect_on_screen "$annual" "the annual window"
[ "$x" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ "$y" = 0 ] ||
  fail "the annual window lies at $x,$y, $w x $h: not across the screen from its top"
pass "the annual window, $w x $h, lies across the screen from its top at $x,$y"
shoot scaled-windows

"$TOOLS/SendDeleteRequest" "$main" || fail "could not close the main window"
wait_for_exit "$LAST_PID" || fail "the program did not end"
grep -q $'^Left=600\r$' "$WORKDIR/mv.ini" && grep -q $'^Top=500\r$' "$WORKDIR/mv.ini" ||
  fail "the stored place was not written back unchanged: $(grep -a -E '^(Left|Top)=' "$WORKDIR/mv.ini" | tr -d '\r' | tr '\n' ' ')"
pass "the stored place 600,500 is written back unchanged"
echo "e2e scaled screen: all checks passed"
