#!/usr/bin/env bash
# Holidays imported through the window's context menu are excluded days at
# once: a working-day span across one counts it out, exactly as a date
# listed by hand does, and the next close writes it to the settings file.
set -u
source "$(dirname "$0")/lib.sh" "$@"
FIXTURES="$(realpath "$(dirname "$0")/../holidays/fixtures")"
export LC_ALL=C  # short dates read and written as yyyy-mm-dd

# A Wednesday of this year (the import takes this year and the next by
# default), and the Monday and Friday around it.
year=$(date +%Y)
for day in 1 2 3 4 5 6 7; do
  [ "$(date -d "$year-07-0$day" +%u)" = 3 ] && wednesday=$(date -d "$year-07-0$day" +%F)
done
monday=$(date -d "$wednesday - 2 days" +%F)
friday=$(date -d "$wednesday + 2 days" +%F)
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Miravel tests//Holidays//EN\r\nBEGIN:VEVENT\r\nUID:summer@tests\r\nSUMMARY:Summer holiday\r\nDTSTART;VALUE=DATE:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  "${wednesday//-/}" > "$WORKDIR/summer.ics"

# "Measuring btw dates" on, weekends excluded (the default), and the given
# excluded dates.
write_settings() {
  printf '[Settings]\r\nSpanExclude=1\r\n[Exclusions]\r\n' > "$WORKDIR/mv.ini"
  for date in "$@"; do printf '%s\r\n' "$date" >> "$WORKDIR/mv.ini"; done
}

# Waits up to five seconds for the named dialog to close.
dialog_closed() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^${1}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Gives the named dialog the keys in "$@" until it closes. On a busy machine
# a key may land before the dialog has the focus, or the file picker's
# completion list may open late and take a key for itself.
keys_until_closed() {
  local name="$1"
  shift
  for _ in 1 2 3; do
    "$@"
    dialog_closed "$name" && return 0
  done
  return 1
}

# The file's name typed afresh over whatever the picker holds, and Return.
type_file_name() {
  xdotool key ctrl+a
  xdotool type --delay 5 "$1"
  sleep 0.2
  xdotool key Return
}

# Picks "Import Holidays..." from the context menu of the status bar, the
# file, and the default years.
import_through_menu() {
  local id="$1" file="$2"
  xdotool mousemove --window "$id" 60 190 click 3
  sleep 0.5
  # The item comes last but "Start with Desktop": two steps up from the top
  # of the menu reach it.
  xdotool key Up Up Return
  wait_for_window "Import Holidays" 20 >/dev/null || fail "no file picker"
  sleep 0.3
  keys_until_closed "Import Holidays" type_file_name "$file" || fail "the file picker did not take $file"
  wait_for_window "Holiday Years" 20 >/dev/null || fail "no years dialog after choosing $file"
  sleep 0.3
  keys_until_closed "Holiday Years" xdotool key Return || fail "the years dialog did not close"
  sleep 0.5
}

# Types a date into the input box and presses "Span".
span_point() {
  xdotool mousemove --window "$1" 20 166 click 1
  sleep 0.2
  xdotool type "$2"
  xdotool mousemove --window "$1" 150 166 click 1
  sleep 0.3
}

# The right status panel's picture.
right_panel() {
  local id="$1" x y
  x=$(window_info "$id" "Absolute upper-left X"); y=$(window_info "$id" "Absolute upper-left Y")
  import -window root -crop "118x16+$((x + 130))+$((y + 183))" "$2"
}

same_picture() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

close_window() {
  "$TOOLS/SendDeleteRequest" "$1" || fail "could not send the close request"
  wait_for_exit "$LAST_PID" || fail "the program did not end"
  [ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"
}

# Measures Monday to Friday with the given settings, optionally after an
# import, and keeps a picture of the result.
measure() {
  local name="$1" file="${2:-}" id
  start_miravel
  id=$(wait_for_window Miravel) || fail "$name: no window"
  if [ -n "$file" ]; then
    import_through_menu "$id" "$file"
    right_panel "$id" "$WORKDIR/$name-counts.png"
  fi
  span_point "$id" "$monday"
  span_point "$id" "$friday"
  right_panel "$id" "$WORKDIR/$name.png"
  import -window root -crop "250x200+$(window_info "$id" "Absolute upper-left X")+$(window_info "$id" "Absolute upper-left Y")" \
    "$WORKDIR/$name-window.png"
  close_window "$id"
}

write_settings
measure plain
write_settings "$wednesday"
measure listed
same_picture "$WORKDIR/plain.png" "$WORKDIR/listed.png" && fail "a listed Wednesday did not change the span"
pass "a listed holiday changes the working-day span ($monday to $friday)"

write_settings
measure imported "$WORKDIR/summer.ics"
same_picture "$WORKDIR/imported.png" "$WORKDIR/listed.png" || fail "the imported holiday did not count out as a listed one does"
grep -q "^$wednesday"$'\r$' "$WORKDIR/mv.ini" || fail "the close did not write the imported date"
pass "an imported holiday counts out of the span at once and is written at close"

# The same file again: nothing new; the counts differ from the first time.
measure again "$WORKDIR/summer.ics"
same_picture "$WORKDIR/imported-counts.png" "$WORKDIR/again-counts.png" && fail "a second import said the same as the first"
[ "$(grep -c "^$wednesday" "$WORKDIR/mv.ini")" = 1 ] || fail "the date was listed twice"
pass "a second import adds nothing"

# A file of which nothing can be read: a message box, and no date added.
write_settings
start_miravel
id=$(wait_for_window Miravel) || fail "no window for the broken file"
import_through_menu "$id" "$FIXTURES/unreadable.ics"
boxes=$(xdotool search --onlyvisible --name '^Miravel$' | wc -l)
[ "$boxes" -ge 2 ] || fail "no message box for a broken file"
xdotool key Return
sleep 0.3
close_window "$id"
[ "$(tail -n 1 "$WORKDIR/mv.ini")" = $'[Exclusions]\r' ] || fail "a broken file added dates"
pass "a broken file gives a message box and adds nothing"

[ -n "${MIRAVEL_E2E_PICTURES:-}" ] && cp "$WORKDIR"/*.png "$MIRAVEL_E2E_PICTURES"/
echo "e2e holidays through the menu: all checks passed"
