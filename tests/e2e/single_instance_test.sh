#!/usr/bin/env bash
# One Miravel per user and display: a second start hands over to the running
# one, which shows and raises its window, and ends with status 0; a second
# "/T" start just ends; a run killed outright does not block the next start.
set -u
source "$(dirname "$0")/lib.sh" "$@"

# The ids of viewable windows named Miravel.
miravel_windows() { xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null; }
owner_of() { xprop -id "$1" _NET_WM_PID | sed -n 's/.* = //p'; }

# Starts a second run from another folder and waits for it to end.
second_start() {
  mkdir -p "$WORKDIR/second"
  (cd "$WORKDIR/second" && exec "$MIRAVEL" "$@") &
  SECOND_PID=$!; PIDS+=("$SECOND_PID")
  wait_for_exit "$SECOND_PID" 20 || fail "a second start ($*) did not end"
}

# The root's children, listed from the top down; prints "above" when $1 lies
# above $2.
stacking() {
  xwininfo -root -children | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '
    $1 == a { pa = NR } $1 == b { pb = NR }
    END { print (pa && pb ? (pa < pb ? "above" : "below") : "missing") }'
}

start_tray || fail "trayer did not open a tray"

# A run in the tray; a second plain start shows its window.
start_miravel /T
first=$LAST_PID
wait_for_connection "$first" || fail "the first run did not start"
sleep 1
[ -z "$(miravel_windows)" ] || fail "/T showed a window"
second_start
[ "$EXIT_STATUS" = 0 ] || fail "the second start ended with status $EXIT_STATUS"
LAST_PID=$first
id=$(wait_for_window Miravel 10) || fail "the running Miravel did not show its window"
[ "$(owner_of "$id")" = "$first" ] || fail "the window belongs to $(owner_of "$id"), not the first run $first"
[ "$(miravel_windows | wc -l)" = 1 ] || fail "more than one Miravel window"
[ ! -e "$WORKDIR/second/mv.ini" ] || fail "the second start wrote a settings file"
kill -0 "$first" || fail "the first run ended"
pass "a second start shows the window of the run in the tray and ends with 0"

# A window laid over Miravel; a second start raises Miravel above it.
xmessage -geometry 400x300+0+300 "over Miravel" &
cover_pid=$!; PIDS+=("$cover_pid")
for _ in $(seq 50); do cover=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1); [ -n "$cover" ] && break; sleep 0.1; done
[ -n "$cover" ] || fail "the covering window did not appear"
[ "$(stacking "$id" "$cover")" = below ] || fail "the covering window is not above Miravel to begin with"
second_start
[ "$EXIT_STATUS" = 0 ] || fail "the second start ended with status $EXIT_STATUS"
for _ in $(seq 50); do [ "$(stacking "$id" "$cover")" = above ] && break; sleep 0.1; done
[ "$(stacking "$id" "$cover")" = above ] || fail "Miravel was not raised above the covering window"
pass "a second start raises the window above others"

# A second start in the tray changes nothing and ends with 0.
xdotool windowraise "$cover"
sleep 0.3
second_start /T
[ "$EXIT_STATUS" = 0 ] || fail "a second /T start ended with status $EXIT_STATUS"
[ "$(stacking "$id" "$cover")" = below ] || fail "a second /T start raised the window"
[ "$(miravel_windows | wc -l)" = 1 ] || fail "a second /T start made a window"
pass "a second /T start just ends"

# Killed outright, the run leaves its lock and socket behind; the next start
# is the one again, and a later start reaches it.
kill -KILL "$first"; wait "$first" 2>/dev/null
ls "$XDG_RUNTIME_DIR"/miravel-*.socket >/dev/null 2>&1 || fail "expected the killed run's socket to be left behind"
start_miravel
after=$LAST_PID
id=$(wait_for_window Miravel 30) || fail "no window after a killed run"
[ "$(owner_of "$id")" = "$after" ] || fail "the window after the killed run is not the new run's"
xdotool windowraise "$cover"
second_start
[ "$EXIT_STATUS" = 0 ] || fail "a second start after the killed run ended with status $EXIT_STATUS"
for _ in $(seq 50); do [ "$(stacking "$id" "$cover")" = above ] && break; sleep 0.1; done
[ "$(stacking "$id" "$cover")" = above ] || fail "the new run did not answer a second start"
pass "a killed run blocks neither the next start nor the hand-over to it"
echo "e2e single instance: all checks passed"
