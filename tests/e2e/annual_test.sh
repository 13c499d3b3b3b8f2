#!/usr/bin/env bash
# The context menu's Annual Calendar opens the year of the main calendar,
# ">" moves it on a year, and Day of Year with 60 and 2004 moves the main
# calendar to 29 February 2004.
set -u
source "$(dirname "$0")/lib.sh" "$@"
# Dates in the status bar read yyyy-mm-dd in this locale.
export LC_ALL=C

start_miravel
main=$(wait_for_window Miravel) || fail "no main window"

# The context menu opens on the status bar; its first item is Annual Calendar.
context_menu_item() {
  local downs="$1"
  xdotool mousemove --window "$main" 60 190 click 3
  sleep 0.5
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
}

year=$(date +%Y)
context_menu_item 1
annual=$(wait_for_window "$year Annual Calendar" 20) || fail "no window '$year Annual Calendar'"
# The faces of fonts-wine draw the year control 426 x 384; the strip adds 36.
for field in "Absolute upper-left X=132" "Absolute upper-left Y=112" "Width=426" "Height=420"; do
  name="${field%%=*}"; want="${field#*=}"
  got=$(window_info "$annual" "$name")
  [ "$got" = "$want" ] || fail "annual window: $name is '$got', expected '$want'"
done
expect_title "$annual" "$year Annual Calendar"
pass "Annual Calendar opens '$year Annual Calendar', 426 x 420 at 132,112"

# ">" lies on the strip, 279,9 from its corner, 60 x 19.
xdotool mousemove --window "$annual" 309 402 click 1
wait_for_window "$((year + 1)) Annual Calendar" 10 >/dev/null || fail "'>' did not move the caption to $((year + 1))"
pass "'>' moves the caption on to $((year + 1))"

# Day of Year, the second item: the day box has the focus, its text selected.
context_menu_item 2
days=$(wait_for_window "Day No. to Date" 20) || fail "no window 'Day No. to Date'"
expect_title "$days" "Day No. to Date"
sleep 0.3
xdotool type --delay 50 "60"
xdotool mousemove --window "$days" 68 12 click 1 key ctrl+a
xdotool type --delay 50 "2004"
xdotool mousemove --window "$days" 141 12 click 1  # "Convert"
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Day No\. to Date$' 2>/dev/null)" ] || fail "the day-number window stayed open"

# A double click on the status bar copies its left panel, the selected date.
xdotool mousemove --window "$main" 60 190 click --repeat 2 --delay 80 1
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null)
[ "$copied" = "2004-02-29" ] || fail "the main calendar shows '$copied', expected 2004-02-29"
pass "Day of Year 60 of 2004 moves the main calendar to 29 February 2004"
echo "e2e annual and day-number windows: all checks passed"
