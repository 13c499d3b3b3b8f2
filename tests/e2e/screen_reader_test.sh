#!/usr/bin/env bash
# Miravel as a blind user hears it: Orca, Debian's screen reader, runs on
# the accessibility bus and speaks through speech-dispatcher into a silent
# sound device; what it speaks is read from its debug log. Driven by keys
# alone, it must say the day an arrow key moves to, the new date after
# "+10" and Enter, "Input Error", the span prompt and a span's result, the
# Options controls Tab reaches, and Sat's state when toggled; Ctrl+Left in
# each text box must come back with the word it moves to. Waits poll the
# log, so a slow machine only makes the run longer. The log is left in
# $MIRAVEL_ORCA_LOG when that is set.
set -u
# A session bus of its own, on which the accessibility bus starts.
if [ -z "${MIRAVEL_E2E_SESSION_BUS:-}" ]; then
  export MIRAVEL_E2E_SESSION_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh" "$@"
HERE="$(dirname "$(realpath "$0")")"
# Dates in the status bar read yyyy-mm-dd, long dates "Thursday, 17
# December 2026", in this locale.
export LC_ALL=C
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
[ -x /usr/bin/orca ] || fail "Orca is not installed (scripts/install-deps installs it)"
command -v speech-dispatcher >/dev/null || fail "speech-dispatcher is not installed"

LOG="$WORKDIR/orca.log"
# Orca and speech-dispatcher may not end on a polite request.
stop_hard() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  sleep 1
  for pid in "${PIDS[@]}"; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap '[ -n "${MIRAVEL_ORCA_LOG:-}" ] && cp "$LOG" "$MIRAVEL_ORCA_LOG"; stop_hard; rm -rf "$WORKDIR"' EXIT

# speech-dispatcher with its dummy voice on ALSA's null device: it takes
# Orca's speech and plays nothing. Its socket lies in $XDG_RUNTIME_DIR,
# where Orca's client looks.
mkdir -p "$WORKDIR/speechd/modules" "$WORKDIR/speechd-log"
cat >"$WORKDIR/speechd/speechd.conf" <<'EOF'
AddModule "silent" "sd_dummy" "silent.conf"
DefaultModule silent
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
: >"$WORKDIR/speechd/modules/silent.conf"
speech-dispatcher -s -t 0 -C "$WORKDIR/speechd" -L "$WORKDIR/speechd-log" >/dev/null 2>&1 &
PIDS+=($!)
poll 60 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "speech-dispatcher did not start"

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
PIDS+=($!)

# What Orca has spoken since the last mark, one utterance a line.
MARK=0
mark() { MARK=$(wc -l <"$LOG"); }
# A line reads SPEECH OUTPUT: 'words'{voice}, or ' {voice} after a key's
# name, or '[{voice}] after a text's.
spoken() { tail -n +"$((MARK + 1))" "$LOG" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \{0,1\}\[\{0,1\}{.*$/\1/p"; }
# Waits until Orca has said something matching the extended regular
# expression since the mark; fails with what it said instead.
heard() {
  local pattern="$1" seconds="${2:-90}" what="${3:-$1}"
  for _ in $(seq $((seconds * 5))); do
    spoken | grep -Eq -- "$pattern" && { pass "Orca says: $(spoken | grep -E -- "$pattern" | head -n 1)"; return 0; }
    kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended"
    sleep 0.2
  done
  fail "Orca did not say $what; it said: $(spoken | tr '\n' '|')"
}
# How many things other than keys' names Orca has said since the mark.
said_count() { spoken | grep -vc ' $'; }
said_more_than() { [ "$(said_count)" -gt "$1" ]; }
# Presses Tab until Orca names a control matching the pattern, at most the
# given times; each time it waits until Orca has said what took the focus.
tab_until() {
  local pattern="$1" times="$2" what="$3" before
  mark
  for _ in $(seq "$times"); do
    before=$(said_count)
    keys Tab
    poll 90 said_more_than "$before" || fail "Orca said nothing after Tab on the way to $what"
    sleep 1
    if spoken | grep -v ' $' | tail -n 2 | grep -Eq -- "$pattern"; then
      pass "Tab reaches $what: $(spoken | grep -v ' $' | grep -E -- "$pattern" | tail -n 1)"
      return 0
    fi
  done
  fail "Tab did not reach $what; Orca said: $(spoken | grep -v ' $' | tr '\n' '|')"
}
# Presses keys one by one, as a user types.
keys() { xdotool key --delay 150 "$@"; }

/usr/bin/python3 "$HERE/orca_logged.py" "$LOG" "$WORKDIR/orca-prefs" >"$WORKDIR/orca.out" 2>&1 &
ORCA_PID=$!
PIDS+=("$ORCA_PID")
poll 90 test -s "$LOG" || fail "Orca wrote no log"
heard "^Screen reader on" 120 "that it is on"

mark
start_miravel
main=$(wait_for_window Miravel) || fail "no main window"
xdotool windowfocus --sync "$main" || fail "could not focus the main window"
today=$(date +%Y-%m-%d)
heard "^$(date -d "$today" '+%A, %-d %B %Y')" 120 "today's date"

# An arrow key in the month grid: the day it moves to.
mark
keys Right
heard "$(date -d "$today + 1 day" '+%A, %-d %B %Y')"

# Tab to the command box, "+10" and Enter: ten weeks on, the new date.
mark
keys Tab
heard "Date command"
mark
xdotool type --delay 150 "+10"
keys Return
moved=$(date -d "$today + 71 days" +%Y-%m-%d)
heard "^$moved, D:" 90 "the new date"

# Ctrl+Left at the end of "+10": Orca asks the box for the word there and
# says it (a key's own name ends in a blank; what Orca reads does not).
xdotool type --delay 150 "+10"
mark
keys ctrl+Left
heard "[^ ]$" 90 "what Ctrl+Left moved to"

# Something that is not a command.
keys ctrl+a
xdotool type --delay 150 "xyz"
mark
keys Return
heard "Input Error"

# A span from the calendar's date to one typed: Span twice.
keys ctrl+a BackSpace Tab Tab Tab
mark
keys space
heard "Select End Date"
start=$moved
end=$(date -d "$start + 14 days" +%Y-%m-%d)
keys shift+Tab shift+Tab shift+Tab
xdotool type --delay 150 "$end"
keys Tab Tab Tab
mark
keys space
heard "$start to $end, 14 days or 2.0 wks" 90 "the span's result"

# The annual window from the context menu on the status bar, on the year
# of the calendar's date: Tab to its year box, Ctrl+Left there, Escape.
xdotool mousemove --window "$main" 60 190 click 3
sleep 0.5
keys Down Return
year=$(date -d "$end" +%Y)
annual=$(wait_for_window "$year Annual Calendar" 60) || fail "no window '$year Annual Calendar'"
xdotool windowfocus --sync "$annual" || fail "could not focus the annual window"
tab_until "^Year text" 8 "the annual window's year box"
keys End
mark
keys ctrl+Left
heard "[^ ]$" 90 "what Ctrl+Left moved to in the year box"
keys Escape
poll 60 bash -c "! xdotool search --onlyvisible --name '^$year Annual Calendar\$' >/dev/null" ||
  fail "Escape did not close the annual window"
pass "Escape closes the annual window"

# Options from the context menu: Tab reaches Sat, which says its state when
# toggled, then every exclusion control in reading order.
xdotool windowfocus --sync "$main" || fail "could not focus the main window again"
xdotool mousemove --window "$main" 60 190 click 3
sleep 0.5
keys Down Down Down Down Down Down Return
options=$(wait_for_window Options 60) || fail "the context menu did not open Options"
xdotool windowfocus --sync "$options" || fail "could not focus Options"
tab_until "^Sat check box checked" 30 "Sat"
mark
keys space
heard "^not checked" 90 "Sat's new state"
keys space
# Tab moves through the date box's year, month and day before "Add".
order=()
for step in "Sun check box:1" "Individual Days:1" "Add:4" "Excluded dates:1" "Rmv:1" "Adding wks/days:1" \
  "Measuring btw dates:1"; do
  control="${step%:*}"
  tab_until "^$control" "${step##*:}" "'$control' next"
  order+=("$control")
done
pass "Tab goes through the exclusions in reading order: ${order[*]}"
echo "e2e screen reader: all checks passed"
