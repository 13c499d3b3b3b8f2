#!/usr/bin/env bash
# The main window opens where it was designed, "/T" keeps it hidden, and a
# close request from the window manager ends the program cleanly.
set -u
source "$(dirname "$0")/lib.sh" "$@"

# Opens at its place with its client size.
start_miravel
id=$(wait_for_window Miravel) || fail "no window named Miravel appeared"
for field in "Absolute upper-left X=47" "Absolute upper-left Y=373" "Width=250" "Height=200" "Map State=IsViewable"; do
  name="${field%%=*}"; want="${field#*=}"
  got=$(window_info "$id" "$name")
  [ "$got" = "$want" ] || fail "$name is '$got', expected '$want'"
done
pass "window mapped at 47,373 with a 250x200 client area"

# A polite close ends the process with status 0.
"$TOOLS/SendDeleteRequest" "$id" || fail "could not send the close request"
wait_for_exit "$LAST_PID" || fail "the program did not end after the close request"
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
pass "close request ends the program with status 0"

# "/T" starts without a window; any other first argument shows it.
start_miravel /T
tray_pid=$LAST_PID
wait_for_connection "$tray_pid" || fail "/T: the program did not start"
sleep 2
kill -0 "$tray_pid" 2>/dev/null || fail "/T: the program ended by itself"
[ -z "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ] || fail "/T: a window was shown"
kill "$tray_pid"; wait "$tray_pid" 2>/dev/null
pass "/T keeps the window hidden while the program runs"

shown_with() {
  start_miravel "$@"
  wait_for_window Miravel >/dev/null || fail "arguments '$*': no window shown"
  kill "$LAST_PID"; wait "$LAST_PID" 2>/dev/null
}
shown_with "/t"
shown_with "/T "
shown_with "x" "/T"
pass "other first arguments show the window"
echo "e2e main window: all checks passed"
