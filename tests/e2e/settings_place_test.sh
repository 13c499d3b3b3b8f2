#!/usr/bin/env bash
# Which settings file a run uses: the current folder's mv.ini when there is
# one, else mv.ini in the program's folder of the config home, made at the
# first write. The window, the holiday import and --help agree on it.
set -u
source "$(dirname "$0")/lib.sh" "$@"
FIXTURES="$(realpath "$(dirname "$0")/../holidays/fixtures")"

# Starts the program in a folder, closes it politely; RUN_PLACE is where
# its window stood.
run_from() {
  (cd "$1" && exec "$MIRAVEL") &
  LAST_PID=$!; PIDS+=("$LAST_PID")
  local id
  id=$(wait_for_window Miravel) || fail "no window when started from $1"
  RUN_PLACE="$(window_info "$id" "Absolute upper-left X"),$(window_info "$id" "Absolute upper-left Y")"
  "$TOOLS/SendDeleteRequest" "$id" || fail "could not send the close request"
  wait_for_exit "$LAST_PID" || fail "the program started from $1 did not end"
  [ "$EXIT_STATUS" = 0 ] || fail "the program started from $1 ended with $EXIT_STATUS"
}
# The --help line naming the file, for a start from a folder with an
# environment given as arguments to env (options before assignments).
named_file() {
  (cd "$1" && shift && env "$@" "$MIRAVEL" --help) | sed -n 's/^The settings file of a start from here: //p'
}

plain="$WORKDIR/plain"; own="$WORKDIR/own"
mkdir "$plain" "$own"

# A first run from a folder without a file writes into the config home,
# making the program's folder there for the user alone.
[ "$(named_file "$plain")" = "$CONFIG_SETTINGS" ] || fail "--help names '$(named_file "$plain")'"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "the config home was there before the first run"
run_from "$plain"
[ -f "$CONFIG_SETTINGS" ] || fail "the close wrote no $CONFIG_SETTINGS"
[ ! -e "$plain/mv.ini" ] || fail "the close left a file in the folder it was started from"
[ "$(stat -c %a "$(dirname "$CONFIG_SETTINGS")")" = 700 ] || fail "the program's config folder is open to others"
pass "a run from a folder without mv.ini writes $CONFIG_SETTINGS"

# Any other folder without a file finds the same settings.
sed -i $'s/^Left=.*\r$/Left=210\r/; s/^Top=.*\r$/Top=120\r/' "$CONFIG_SETTINGS"
run_from "$own"
[ "$RUN_PLACE" = "210,120" ] || fail "started elsewhere, the window stood at $RUN_PLACE, not at the stored 210,120"
pass "a run from another folder reads the config home's file"

# A folder's own file stays the one used, and the config home's is left alone.
printf '[Settings]\r\nLeft=330\r\nTop=140\r\n' > "$own/mv.ini"
cp "$CONFIG_SETTINGS" "$WORKDIR/config-before"
[ "$(named_file "$own")" = "mv.ini" ] || fail "with a file of its own, --help names '$(named_file "$own")'"
run_from "$own"
[ "$RUN_PLACE" = "330,140" ] || fail "the folder's own file did not place the window: $RUN_PLACE"
grep -q $'^Left=330\r$' "$own/mv.ini" && grep -q $'^\\[Exclusions\\]\r$' "$own/mv.ini" \
  || fail "the close did not write the folder's own file whole"
cmp -s "$CONFIG_SETTINGS" "$WORKDIR/config-before" || fail "a run with a file of its own changed the config home's"
pass "a folder's own mv.ini is read and written, the config home's left alone"

# The holiday import follows the same rule.
(cd "$plain" && env -u DISPLAY LC_ALL=C "$MIRAVEL" --import-holidays "$FIXTURES/yearly.ics" >/dev/null) \
  || fail "the import from a folder without a file failed"
grep -q $'^Left=210\r$' "$CONFIG_SETTINGS" && grep -q "^$(date +%Y)-07-04" "$CONFIG_SETTINGS" \
  || fail "the import did not merge into the config home's file"
[ ! -e "$plain/mv.ini" ] || fail "the import wrote into the folder it ran in"
pass "the holiday import merges into the same file"

# XDG_CONFIG_HOME unset, empty or relative: ~/.config. The import writes
# there, making the folders on the way.
for setting in "-u XDG_CONFIG_HOME" "XDG_CONFIG_HOME=" "XDG_CONFIG_HOME=relative/config"; do
  rm -rf "$HOME/.config"
  # shellcheck disable=SC2086  # the setting is a list of env arguments
  [ "$(named_file "$plain" $setting)" = "$HOME/.config/miravel/mv.ini" ] \
    || fail "$setting: --help names '$(named_file "$plain" $setting)'"
  # shellcheck disable=SC2086
  (cd "$plain" && env -u DISPLAY $setting LC_ALL=C "$MIRAVEL" --import-holidays "$FIXTURES/yearly.ics" >/dev/null) \
    || fail "$setting: the import failed"
  grep -q "^$(date +%Y)-07-04" "$HOME/.config/miravel/mv.ini" || fail "$setting: nothing written under ~/.config"
  [ ! -e "$plain/relative" ] || fail "$setting: a relative config home was made in the current folder"
done
pass "without an absolute XDG_CONFIG_HOME the file lives in ~/.config/miravel"
echo "e2e settings place: all checks passed"
