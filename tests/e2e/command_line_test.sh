#!/usr/bin/env bash
# "--help" and "--version" answer on standard output and end with status 0,
# with no display at all.
set -u
source "$(dirname "$0")/lib.sh" "$@"

no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$MIRAVEL" "$@"; }

out=$(no_display --version 2>"$WORKDIR/err"); status=$?
[ "$status" = 0 ] || fail "--version ended with status $status"
[[ "$out" =~ ^Miravel\ [0-9]+\.[0-9]+(\.[0-9]+)?$ ]] || fail "--version printed '$out'"
[ ! -s "$WORKDIR/err" ] || fail "--version wrote to standard error: $(cat "$WORKDIR/err")"
pass "--version: '$out'"

out=$(no_display --help 2>"$WORKDIR/err"); status=$?
[ "$status" = 0 ] || fail "--help ended with status $status"
for word in "Usage: miravel" "/T" "--version" "mv.ini"; do
  grep -qF -- "$word" <<<"$out" || fail "--help does not mention '$word'"
done
[ ! -s "$WORKDIR/err" ] || fail "--help wrote to standard error: $(cat "$WORKDIR/err")"
pass "--help prints its usage"

# Anything else still needs a display, and says so.
out=$(no_display /T 2>&1); status=$?
[ "$status" != 0 ] || fail "/T without a display ended with status 0"
grep -q "needs a graphical display" <<<"$out" || fail "/T without a display said: $out"
pass "other arguments still start the program (and need a display)"
echo "e2e command line: all checks passed"
