#!/usr/bin/env bash
# A command-line import while a Miravel runs for the same settings file is
# handed to that Miravel: it merges the days, and its close keeps them. An
# import for another settings file is not its business.
set -u
source "$(dirname "$0")/lib.sh" "$@"
FIXTURES="$(realpath "$(dirname "$0")/../holidays/fixtures")"
export LC_ALL=C  # dates as yyyy-mm-dd, in the running one and the command line alike

import_holidays() {
  local folder="$1"; shift
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$MIRAVEL" --import-holidays "$@" >"$WORKDIR/out" 2>"$WORKDIR/err")
}

printf '[Settings]\r\nStatusformat=4\r\n[Exclusions]\r\n2025-12-25\r\n' > "$WORKDIR/mv.ini"
cp "$WORKDIR/mv.ini" "$WORKDIR/before"
start_miravel
id=$(wait_for_window Miravel) || fail "no window"

import_holidays "$WORKDIR" "$FIXTURES/all_day.ics" 2025 2026 || fail "import: status $? ($(cat "$WORKDIR/err"))"
[ "$(cat "$WORKDIR/out")" = "5 added, 1 already listed" ] || fail "import said: $(cat "$WORKDIR/out")"
[ -s "$WORKDIR/err" ] && fail "import wrote to standard error: $(cat "$WORKDIR/err")"
cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "the command line wrote the file the running Miravel will write"
pass "the import was handed over and counted: $(cat "$WORKDIR/out")"

# The same again: the running one has the days already.
import_holidays "$WORKDIR" "$FIXTURES/all_day.ics" 2025 2026 || fail "second import: status $?"
[ "$(cat "$WORKDIR/out")" = "0 added, 6 already listed" ] || fail "second import said: $(cat "$WORKDIR/out")"
pass "a second import finds them listed in the running Miravel"

# Another folder with a settings file of its own: written there, not handed
# over.
mkdir "$WORKDIR/other"
printf '[Settings]\r\n' > "$WORKDIR/other/mv.ini"
import_holidays "$WORKDIR/other" "$FIXTURES/yearly.ics" 2025 2025 || fail "other import: status $?"
[ "$(cat "$WORKDIR/out")" = "5 added, 0 already listed" ] || fail "other import said: $(cat "$WORKDIR/out")"
grep -q $'^2025-07-04\r$' "$WORKDIR/other/mv.ini" || fail "the other settings file did not get its day"
pass "an import for another settings file is written to that file"

import -window root "$WORKDIR/handed.png" 2>/dev/null && [ -n "${MIRAVEL_E2E_SHOTS:-}" ] && cp "$WORKDIR/handed.png" "$MIRAVEL_E2E_SHOTS/"

"$TOOLS/SendDeleteRequest" "$id" || fail "could not send the close request"
wait_for_exit "$LAST_PID" || fail "the program did not end"
[ "$EXIT_STATUS" = 0 ] || fail "status $EXIT_STATUS"
for day in 2025-12-25 2025-01-01 2025-12-24 2025-12-26 2026-05-01 2026-12-31; do
  grep -q "^$day"$'\r$' "$WORKDIR/mv.ini" || fail "the close lost $day"
done
grep -q "2025-07-04" "$WORKDIR/mv.ini" && fail "the other folder's import reached this file"
pass "the close keeps the handed days"
echo "e2e holidays handoff: all checks passed"
