#!/usr/bin/env bash
# Miravel's own menus natively on Wayland, where the compositor places every
# window and a program can only say where a pop-up goes within its parent:
# each menu must open as a pop-up of the window it belongs to (xdg_popup),
# anchored inside that window.
# weston runs as a window on the test's virtual X display, so xdotool's keys
# and clicks reach Miravel through weston's seat as a user's would; the
# protocol log (WAYLAND_DEBUG=client) names each pop-up's parent and anchor.
# - the window's context menu from the keyboard (Shift+F10, the Menu key)
#   and from the right button on the status bar
# - the month menu from a click on the calendar's caption
# - the annual window's menu from the keyboard
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$HERE/lib.sh" "$@"
export LC_ALL=C
LOG="$WORKDIR/native.log"
WAYLAND_LOG=(/usr/bin/python3 "$HERE/wayland_log.py")
# A failure shows what the program itself said, without the protocol log.
fail() {
  echo "FAIL: $*" >&2
  [ -f "$LOG" ] && grep -v -E '^\[ *[0-9]+\.[0-9]+\]' "$LOG" | tail -n 40 >&2
  exit 1
}

# No on-screen keyboard over the windows.
printf '[input-method]\npath=\n' > "$WORKDIR/weston.ini"
weston --backend=x11-backend.so --use-pixman --socket=miravel-menus --width=1024 --height=768 \
  --idle-time=0 --config="$WORKDIR/weston.ini" --log="$WORKDIR/weston.log" &
PIDS+=($!)
poll 60 test -S "$XDG_RUNTIME_DIR/miravel-menus" || fail "weston did not start: $(cat "$WORKDIR/weston.log")"
output=$(xwininfo -root -children | awk '/"Weston Compositor/ { print $1; exit }')
[ -n "$output" ] || fail "weston's window is not on the X display"
xdotool windowfocus --sync "$output"
pass "weston runs in a window of the X display"

echo 2026-03-15 > "$WORKDIR/today"
export MIRAVEL_TEST_TODAY_FILE="$WORKDIR/today"
ANNUAL_TITLE="2026 Annual Calendar"
# A stored place near the output's far corner: Wayland never gives it to the
# window, and no menu may follow it out of the window.
printf '[Settings]\r\nLeft=900\r\nTop=650\r\n' > "$WORKDIR/mv.ini"
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=miravel-menus WAYLAND_DEBUG=client start_miravel 2> "$LOG"
poll 60 "${WAYLAND_LOG[@]}" focused "$LOG" Miravel || fail "the window did not open with the keyboard's focus"
pass "the window opens natively"

popups() { "${WAYLAND_LOG[@]}" popups "$LOG"; }
popup_count() { popups | wc -l; }
closed_count() { grep -c 'xdg_popup@[0-9]*\.destroy()' "$LOG"; }
# Runs the given xdotool command, waits for the next pop-up and checks that
# it belongs to the window of the title, anchored inside it; Escape closes it.
expect_popup_of() {
  local title="$1" what="$2" before closed popup
  shift 2
  before=$(popup_count)
  closed=$(closed_count)
  xdotool "$@"
  opened() { [ "$(popup_count)" -gt "$before" ]; }
  poll 30 opened || fail "$what: no menu opened"
  popup=$(popups | tail -n 1)
  [[ "$popup" =~ ^"$title "-?[0-9]+" "-?[0-9]+" inside"$ ]] || fail "$what: the menu opened as \"$popup\""
  pass "$what: a pop-up of \"$title\" anchored at ${popup#"$title "}"
  # Let the pop-up's first frame be answered before it is hidden (see the
  # annual window's keys below).
  sleep 0.3
  xdotool key Escape
  gone() { [ "$(closed_count)" -gt "$closed" ]; }
  poll 30 gone || fail "$what: Escape did not close the menu"
}

expect_popup_of Miravel "Shift+F10 in the window" key shift+F10
expect_popup_of Miravel "the Menu key in the window" key Menu

# Where the window is on weston's output: the pointer is moved over the
# output until it lands on the window, whose surface then says where within
# it the pointer is.
find_window() {
  local x y at
  for y in $(seq 80 60 740); do
    for x in $(seq 40 60 1000); do
      xdotool mousemove "$x" "$y"
      sleep 0.05
      [ -n "$("${WAYLAND_LOG[@]}" pointer "$LOG" Miravel)" ] || continue
      # The log may still be one move behind: read it again once the
      # pointer's last motion has surely arrived.
      sleep 0.5
      at=$("${WAYLAND_LOG[@]}" pointer "$LOG" Miravel)
      if [ -n "$at" ]; then
        ORIGIN_X=$((x - ${at% *})) ORIGIN_Y=$((y - ${at#* }))
        return 0
      fi
    done
  done
  return 1
}
find_window || fail "the pointer found the window nowhere on the output"
geometry=$(grep -o 'xdg_surface@[0-9]*\.set_window_geometry([0-9, ]*)' "$LOG" | head -n 1 | grep -o '[0-9]*, [0-9]*)$')
height=${geometry#*, }
height=${height%)}
# The status bar runs along the window's bottom edge, the month's caption
# along the calendar's top, 127 pixels from the surface's left edge.
expect_popup_of Miravel "the right button on the status bar" \
  mousemove $((ORIGIN_X + 60)) $((ORIGIN_Y + height - 12)) click 3
expect_popup_of Miravel "a click on the month's caption" mousemove $((ORIGIN_X + 127)) $((ORIGIN_Y + 44)) click 1

# The annual window from the context menu's first item, by keys alone.
before=$(popup_count)
xdotool key shift+F10
menu_open() { [ "$(popup_count)" -gt "$before" ]; }
poll 30 menu_open || fail "Shift+F10 opened no menu for the annual window"
# A menu opened by keys starts with no item chosen: Down chooses the first.
# Return comes a moment later, as a hand gives it: Qt 6.4's Wayland client
# may abort when a pop-up is hidden while the frame it has just drawn for
# the Down is being answered.
sleep 0.5
xdotool key Down
sleep 0.3
xdotool key Return
annual_focused() { "${WAYLAND_LOG[@]}" focused "$LOG" "$ANNUAL_TITLE"; }
poll 30 annual_focused || fail "the annual window did not open with the keyboard's focus"
expect_popup_of "$ANNUAL_TITLE" "Shift+F10 in the annual window" key shift+F10

kill -TERM "$LAST_PID"
wait_for_exit "$LAST_PID" 60 || fail "SIGTERM did not end the program"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "e2e wayland menus: all checks passed"
