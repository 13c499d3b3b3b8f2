#!/usr/bin/env bash
# The display goes while Miravel runs: the X server is killed, or the Wayland
# compositor ends (the session is over), Xwayland going with it. Qt ends the
# program on the spot then, without a close; the run's settings must be
# written first, as at a SIGTERM. A change made during the run is the proof
# that the run wrote them: Weeks -> Days by a click where clicks reach the
# window, else days handed over by a command-line holiday import.
set -u
HERE="$(cd "$(dirname "$0")" && pwd)"
# Displays of the test's own, killed on purpose: no xvfb-run around it.
export MIRAVEL_E2E_DISPLAY=own
unset DISPLAY WAYLAND_DISPLAY
source "$HERE/lib.sh" "$@"
FIXTURES="$(realpath "$HERE/../holidays/fixtures")"
export LC_ALL=C
settings() { tr -d '\r' < "$WORKDIR/mv.ini"; }

# Clicks "Weeks" (the unit button, at 55,156 and 40x20 in the client area),
# which then reads "Days": WeekButton=0 in the file.
click_days() {
  local id x y
  id=$(wait_for_window Miravel) || fail "no window"
  x=$(window_info "$id" "Absolute upper-left X"); y=$(window_info "$id" "Absolute upper-left Y")
  xdotool mousemove $((x + 75)) $((y + 166)) click 1 || fail "could not click Weeks"
  sleep 1
}
days_written() { settings | grep -qx 'WeekButton=0'; }
# Hands the running Miravel the days of an iCalendar file, as a second
# command does; the running one keeps them for its own write.
import_days() {
  (cd "$WORKDIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$MIRAVEL" --import-holidays "$FIXTURES/all_day.ics" 2025 2026 >"$WORKDIR/out" 2>"$WORKDIR/err") ||
    fail "the import was not handed over: $(cat "$WORKDIR/err")"
  grep -q "added" "$WORKDIR/out" || fail "the import said: $(cat "$WORKDIR/out")"
}
imported_written() { settings | grep -qx '2025-12-24'; }

# Starts Miravel (with the given environment), makes the change, ends the
# display and checks the file the run leaves.
lose_display() {
  local label="$1" shown="$2" change="$3" written="$4" end_display="$5"; shift 5
  printf '[Settings]\r\nLeft=200\r\nTop=100\r\nWeekButton=1\r\n' > "$WORKDIR/mv.ini"
  (cd "$WORKDIR" && exec env "$@" "$MIRAVEL" 2>"$WORKDIR/stderr.txt") &
  LAST_PID=$!; PIDS+=("$LAST_PID")
  poll 60 $shown || fail "$label: the window did not open"
  $change
  $written && fail "$label: the file had the change before the end"
  $end_display
  wait_for_exit "$LAST_PID" 30 || fail "$label: the program outlived its display"
  grep -q "connection broke" "$WORKDIR/stderr.txt" || fail "$label: Qt did not say why: $(cat "$WORKDIR/stderr.txt")"
  $written || { tail -5 "$WORKDIR/stderr.txt"; fail "$label: the run's change was not written: $(settings | tr "\n" " ")"; }
  settings | grep -qx 'Left=200' && settings | grep -qx '\[Exclusions\]' || fail "$label: the settings were not written whole"
  pass "$label: the run's settings are written before the program ends (status $EXIT_STATUS)"
}

# --- An X server killed ------------------------------------------------------
number=$((1000 + RANDOM % 800))
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!; PIDS+=("$XVFB")
poll 30 env DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"
export DISPLAY=":$number"
x_window() { [ -n "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ]; }
kill_xvfb() { kill -KILL "$XVFB"; }
lose_display "X server killed" x_window click_days days_written kill_xvfb DISPLAY=":$number"
unset DISPLAY

# --- A Wayland session ending ----------------------------------------------------
start_weston() {
  LAST_PID=""
  rm -f "$WORKDIR/weston.log"
  weston --backend=headless-backend.so --socket=miravel-loss --xwayland --width=1280 --height=1024 \
    --idle-time=0 --log="$WORKDIR/weston.log" &
  WESTON=$!; PIDS+=("$WESTON")
  x_display() { X_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORKDIR/weston.log" 2>/dev/null); [ -n "$X_DISPLAY" ]; }
  poll 60 x_display || fail "weston did not start with Xwayland: $(cat "$WORKDIR/weston.log")"
}
end_weston() { kill -TERM "$WESTON"; }

# Through Xwayland, the program's choice where DISPLAY is set. (Clicks sent
# to a headless compositor's Xwayland reach no window.)
start_weston
xwayland_window() { [ -n "$(DISPLAY="$X_DISPLAY" xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ]; }
lose_display "Wayland session ended, on Xwayland" xwayland_window import_days imported_written end_weston \
  DISPLAY="$X_DISPLAY" WAYLAND_DISPLAY=miravel-loss

# Natively on Wayland.
start_weston
native_window() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Miravel")' "$WORKDIR/stderr.txt"; }
lose_display "Wayland session ended, natively" native_window import_days imported_written end_weston \
  WAYLAND_DISPLAY=miravel-loss QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
echo "e2e display loss: all checks passed"
