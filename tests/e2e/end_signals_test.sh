#!/usr/bin/env bash
# A session manager, systemctl or a terminal ends the program with a signal;
# it must close as a click on its close button would, settings written, and
# never wait for an answer on the way.
set -u
source "$(dirname "$0")/lib.sh" "$@"

# A setting changed in this run survives a SIGTERM.
start_miravel
id=$(wait_for_window Miravel) || fail "no window"
xdotool mousemove 70 540 click 1 || fail "could not click the input box"   # the command box at 3,156 in the client area
sleep 0.3
xdotool type --delay 20 "set jd" && xdotool key Return || fail "could not type"
sleep 0.5
kill -TERM "$LAST_PID"
wait_for_exit "$LAST_PID" || fail "SIGTERM: the program did not end"
[ "$EXIT_STATUS" = 0 ] || fail "SIGTERM: status $EXIT_STATUS"
[ -f "$CONFIG_SETTINGS" ] || fail "SIGTERM: no settings file written"
grep -q $'^Statusformat=3\r$' "$CONFIG_SETTINGS" || fail "SIGTERM: the run's setting (SET JD) was not written"
pass "SIGTERM closes the window and writes the run's settings"

# SIGINT and SIGHUP do the same, for a window shown and one hidden in the tray.
for case in "INT" "HUP" "TERM /T"; do
  label="SIG$case"
  sig=${case%% *}; args=(); [ "$case" != "$sig" ] && args=("${case#* }")
  rm -f "$WORKDIR/mv.ini"
  printf '[Settings]\r\nLeft=200\r\nTop=100\r\nFdow=2\r\n' > "$WORKDIR/mv.ini"
  start_miravel "${args[@]}"
  if [ ${#args[@]} -eq 0 ]; then
    wait_for_window Miravel >/dev/null || fail "$label: no window"
  else
    wait_for_connection "$LAST_PID" || fail "$label: the program did not start"
    sleep 1
  fi
  kill -"$sig" "$LAST_PID"
  wait_for_exit "$LAST_PID" || fail "$label: the program did not end"
  [ "$EXIT_STATUS" = 0 ] || fail "$label: status $EXIT_STATUS"
  grep -q $'^Left=200\r$' "$WORKDIR/mv.ini" && grep -q $'^Fdow=2\r$' "$WORKDIR/mv.ini" \
    && grep -q $'^\\[Exclusions\\]\r$' "$WORKDIR/mv.ini" || fail "$label: the settings were not written whole"
  pass "$label ends the program with its settings written"
done

# Where the file cannot be written, a signal still ends the program at once:
# no question on the screen, the reason on standard error.
rm -f "$WORKDIR/mv.ini"; mkdir "$WORKDIR/mv.ini"
(cd "$WORKDIR" && exec "$MIRAVEL" 2>"$WORKDIR/stderr.txt") &
LAST_PID=$!; PIDS+=("$LAST_PID")
wait_for_window Miravel >/dev/null || fail "unwritable: no window"
kill -TERM "$LAST_PID"
wait_for_exit "$LAST_PID" 10 || fail "unwritable: the program waited instead of ending"
[ "$EXIT_STATUS" = 0 ] || fail "unwritable: status $EXIT_STATUS"
grep -q "Cannot write the settings file" "$WORKDIR/stderr.txt" || fail "unwritable: the reason was not on standard error"
pass "an unwritable settings file does not hold up a SIGTERM"
echo "e2e end signals: all checks passed"
