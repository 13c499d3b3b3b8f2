#!/usr/bin/env bash
# The main window opens where it was designed, "/T" without a tray starts it
# minimised, and a close request from the window manager ends the program
# cleanly.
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

# "/T" on a desktop without a tray (none runs here): the window starts
# minimised, so it can be reached, and one line says why. The tray's own
# test covers "/T" with a tray.
(cd "$WORKDIR" && exec "$MIRAVEL" /T 2>"$WORKDIR/tray-stderr.txt") &
LAST_PID=$!; PIDS+=("$LAST_PID")
tray_pid=$LAST_PID
id=$(wait_for_window Miravel) || fail "/T without a tray: no window to reach"
for _ in $(seq 300); do
  grep -q "no system tray" "$WORKDIR/tray-stderr.txt" && break
  sleep 0.1
done
grep -q "no system tray" "$WORKDIR/tray-stderr.txt" || fail "/T without a tray: nothing said on standard error"
xprop -id "$id" WM_HINTS | grep -q "Initial state is Iconic" || fail "/T without a tray: the window is not minimised"
kill "$tray_pid"; wait "$tray_pid" 2>/dev/null
pass "/T without a tray starts minimised and says so"
echo "e2e main window: all checks passed"
