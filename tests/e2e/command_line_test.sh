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
# A command line it does not take is wrong usage, display or none.
for args in "--bogus" "-h" "/T /T"; do
  # shellcheck disable=SC2086
  no_display $args >"$WORKDIR/out" 2>"$WORKDIR/err"; status=$?
  [ "$status" = 2 ] || fail "'$args' without a display ended with status $status: $(cat "$WORKDIR/err")"
  grep -q "Usage: miravel" "$WORKDIR/err" || fail "'$args' without a display printed no usage: $(cat "$WORKDIR/err")"
  [ -s "$WORKDIR/out" ] && fail "'$args' without a display wrote to standard output"
  pass "'$args' without a display: the usage, status 2"
done
# Arguments it does not take: the usage on standard error, status 2, no
# window. Qt's own arguments are Qt's.
refused() {
  (cd "$WORKDIR" && "$MIRAVEL" "$@" >"$WORKDIR/out" 2>"$WORKDIR/err")
}
for args in "-h" "--bogus" "/T /T" "/t" "x /T" "-style Fusion --bogus"; do
  # shellcheck disable=SC2086
  refused $args; status=$?
  [ "$status" = 2 ] || fail "'$args' ended with status $status"
  grep -q "Usage: miravel" "$WORKDIR/err" || fail "'$args' printed no usage: $(cat "$WORKDIR/err")"
  [ -s "$WORKDIR/out" ] && fail "'$args' wrote to standard output"
  pass "'$args' refused: $(head -n 1 "$WORKDIR/err")"
done
refused "/T " && fail "'/T ' with a blank was taken for /T"
pass "'/T ' with a blank is refused too"
start_miravel -style Fusion
id=$(wait_for_window Miravel) || fail "Qt's -style option did not start the window"
"$TOOLS/SendDeleteRequest" "$id" || fail "could not send the close request"
wait_for_exit "$LAST_PID" || fail "the program did not end"
pass "Qt's own arguments still start the program"
echo "e2e command line: all checks passed"
