#!/usr/bin/env bash
# The settings file of the working directory places the window, and a
# polite close writes it back for the next start.
set -u
source "$(dirname "$0")/lib.sh" "$@"

printf '[Settings]\r\nLeft=200\r\nTop=100\r\nStatusformat=0\r\nUDF=[yyyy] Top\r\n[Exclusions]\r\n12/25/2030\r\n' > "$WORKDIR/mv.ini"

for run in first second; do
  start_miravel
  id=$(wait_for_window Miravel) || fail "$run start: no window"
  x=$(window_info "$id" "Absolute upper-left X"); y=$(window_info "$id" "Absolute upper-left Y")
  [ "$x,$y" = "200,100" ] || fail "$run start: window at $x,$y, expected 200,100"
  "$TOOLS/SendDeleteRequest" "$id" || fail "could not send the close request"
  wait_for_exit "$LAST_PID" || fail "$run start: the program did not end"
  [ "$EXIT_STATUS" = 0 ] || fail "$run start: status $EXIT_STATUS"
  grep -q $'^Left=200\r$' "$WORKDIR/mv.ini" || fail "$run close: Left not written"
  grep -q $'^Statusformat=0\r$' "$WORKDIR/mv.ini" || fail "$run close: Statusformat not written"
  grep -q $'^UDF=\\[yyyy\\] Top\r$' "$WORKDIR/mv.ini" || fail "$run close: the picture did not survive"
  tail -n 1 "$WORKDIR/mv.ini" | grep -q $'^12/25/2030\r$' || fail "$run close: the exclusion did not survive"
  pass "$run run: placed by the file and written back at close"
done
echo "e2e settings file: all checks passed"
