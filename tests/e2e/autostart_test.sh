#!/usr/bin/env bash
# "Start with Desktop" at the end of the main window's context menu writes
# an autostart entry into $XDG_CONFIG_HOME/autostart that starts the
# program in the tray, and removes it again; a folder that cannot take the
# entry gives a message and leaves things as they were.
set -u
source "$(dirname "$0")/lib.sh" "$@"

export XDG_CONFIG_HOME="$WORKDIR/config"
mkdir -p "$XDG_CONFIG_HOME"
start_tray || fail "trayer did not open a tray"

# Picks the context menu's last item, "Start with Desktop".
choose_start_with_desktop() {
  xdotool mousemove --window "$1" 60 190 click 3
  sleep 0.5
  xdotool key Up Return
  sleep 0.5
}
entries() { ls "$XDG_CONFIG_HOME/autostart" 2>/dev/null; }

start_miravel
id=$(wait_for_window Miravel) || fail "no window"
choose_start_with_desktop "$id"
[ "$(entries | wc -l)" = 1 ] || fail "expected one autostart entry, found: $(entries)"
entry="$XDG_CONFIG_HOME/autostart/$(entries)"
desktop-file-validate "$entry" || fail "the autostart entry is not a valid desktop entry"
grep -qxF "Exec=$MIRAVEL /T" "$entry" || fail "the entry does not start $MIRAVEL in the tray: $(grep ^Exec= "$entry")"
grep -qxF "TryExec=$MIRAVEL" "$entry" || fail "the entry's TryExec is not $MIRAVEL: $(grep ^TryExec= "$entry")"
pass "on: the entry starts this program with /T, and TryExec names it"

choose_start_with_desktop "$id"
[ -z "$(entries)" ] || fail "off: the entry is still there"
pass "off: the entry is gone"

# A file where the folder should be: the item says why and changes nothing.
rmdir "$XDG_CONFIG_HOME/autostart"
echo "in the way" > "$XDG_CONFIG_HOME/autostart"
choose_start_with_desktop "$id"
box=""
for _ in $(seq 50); do
  for w in $(xdotool search --onlyvisible --name '^Miravel$'); do [ "$w" != "$id" ] && box=$w; done
  [ -n "$box" ] && break; sleep 0.1
done
[ -n "$box" ] || fail "no message about the autostart folder"
xdotool windowfocus "$box" key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Miravel$' | grep -qx "$box" || break; sleep 0.1; done
xdotool search --onlyvisible --name '^Miravel$' | grep -qx "$box" && fail "the message did not close"
[ "$(cat "$XDG_CONFIG_HOME/autostart")" = "in the way" ] || fail "the file in the way was changed"
pass "a folder that cannot take the entry gives a message"
rm "$XDG_CONFIG_HOME/autostart"

# On again, then the entry's own command starts Miravel: it finds the
# running one and ends, as a second autostart would.
choose_start_with_desktop "$id"
[ -f "$entry" ] || fail "on again: no entry"
command=$(sed -n 's/^Exec=//p' "$entry")
(cd "$WORKDIR" && bash -c "$command") &
by_entry=$!; PIDS+=("$by_entry")
wait_for_exit "$by_entry" 20 || fail "a start by the entry while Miravel runs did not end"
[ "$EXIT_STATUS" = 0 ] || fail "a start by the entry ended with status $EXIT_STATUS"
"$TOOLS/SendDeleteRequest" "$id"
wait_for_exit "$LAST_PID" || fail "the program did not end"

# With no Miravel running, the entry's command starts it in the tray.
(cd "$WORKDIR" && exec bash -c "exec $command") &
LAST_PID=$!; PIDS+=("$LAST_PID")
wait_for_connection "$LAST_PID" || fail "the entry's command did not start Miravel"
sleep 2
kill -0 "$LAST_PID" || fail "Miravel started by the entry ended by itself"
[ -z "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ] || fail "Miravel started by the entry showed its window"
pass "the entry's command starts Miravel in the tray, or leaves the running one be"
echo "e2e autostart: all checks passed"
