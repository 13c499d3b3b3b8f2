#!/usr/bin/env bash
# An install into a fresh prefix: the launcher and the metadata pass their
# validators, and the installed program, started from another folder, finds
# both plug-in libraries and shows its own icon.
set -u
source "$(dirname "$0")/lib.sh" "$@"

[ -n "${MIRAVEL_BUILD_DIR:-}" ] || fail "MIRAVEL_BUILD_DIR is not set"
# A blank in the prefix: the launcher must still name the program.
prefix="$WORKDIR/installed here"
cmake --install "$MIRAVEL_BUILD_DIR" --prefix "$prefix" >"$WORKDIR/install.log" 2>&1 \
  || fail "cmake --install failed: $(tail -n 5 "$WORKDIR/install.log")"
program="$prefix/bin/miravel"
[ -x "$program" ] || fail "no program in $prefix/bin"
for library in MRVUTIL.DLL mrvrsc.dll libmiravel-holidays.so; do
  found=$(find "$prefix" -name "$library")
  [ "$(dirname "$found")" = "$(dirname "$program")/../lib/miravel" ] \
    || [ "$(realpath "$(dirname "$found")")" = "$(realpath "$prefix/lib/miravel")" ] \
    || fail "$library installed at '$found', not in lib/miravel"
  [ ! -e "$prefix/bin/$library" ] || fail "$library lies beside the program too"
done
pass "program in bin/, both libraries and the holiday reader in lib/miravel/"

# The installed program finds its holiday reader when an import runs.
mkdir -p "$WORKDIR/import"
out=$(cd "$WORKDIR/import" && XDG_CONFIG_HOME="$WORKDIR/import/config" \
  "$program" --import-holidays "$(realpath "$(dirname "$0")/../holidays/fixtures/yearly.ics")" 2025 2025 2>&1) \
  || fail "the installed program could not import: $out"
grep -q "added" <<<"$out" || fail "the installed import said: $out"
pass "the installed program imports holidays through its reader: $out"

launcher=$(ls "$prefix"/share/applications/*.desktop) || fail "no launcher installed"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml) || fail "no metadata installed"
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects $launcher"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -qxF "Exec=\"$program\"" "$launcher" || fail "the launcher does not start $program: $(grep ^Exec= "$launcher")"
app_id=$(basename "$launcher" .desktop)
grep -qxF "Icon=$app_id" "$launcher" || fail "the launcher names another icon"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "the metadata names another launcher"
grep -qF "<project_license>MIT</project_license>" "$metainfo" || fail "the metadata names no MIT licence"
pass "launcher and metadata pass their validators and name each other"

sizes=()
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon at $icon"
done
pass "the icon lies in the hicolor theme at 16 to 256 pixels"

start_tray || fail "trayer did not open a tray"

# Pixels of one size of a window's icon (_NET_WM_ICON), one value a line.
window_icon() {
  xprop -len 100000000 -id "$1" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' ' | tr ',' '\n' \
    | awk -v want="$2" 'BEGIN { n = 0 }
      { v[n++] = $1 }
      END { i = 0; while (i + 1 < n) { w = v[i]; h = v[i + 1];
            if (w == want && h == want) { for (p = 0; p < w * h; p++) print v[i + 2 + p]; exit }
            i += 2 + w * h } }'
}
# The same pixels of an icon file, as ARGB numbers.
file_icon() {
  convert "$1" -depth 8 txt:- | awk -F'[(),]+' 'NR > 1 { printf "%.0f\n", $6 * 16777216 + $3 * 65536 + $4 * 256 + $5 }'
}
# Starts a program in a folder and waits for its window, which it shows
# with the day's icon once its first timer tick has run.
run_in() {
  (cd "$1" && exec "$2") &
  LAST_PID=$!; PIDS+=("$LAST_PID")
  RUN_WINDOW=$(wait_for_window Miravel) || fail "$2 showed no window"
  sleep 1
}
end_run() {
  "$TOOLS/SendDeleteRequest" "$RUN_WINDOW" || fail "could not send the close request"
  wait_for_exit "$LAST_PID" || fail "the program did not end"
}

# Started from a folder of its own, whose settings ask for the Julian date,
# which only the utility library can give.
elsewhere="$WORKDIR/elsewhere"
mkdir "$elsewhere"
printf '[Settings]\r\nStatusformat=3\r\n' > "$elsewhere/mv.ini"
run_in "$elsewhere" "$program"
xdotool mousemove --window "$RUN_WINDOW" 20 190 click --repeat 2 --delay 80 1
sleep 0.5
left=$(xclip -o -selection clipboard 2>/dev/null)
julian=$(date -d "13 days ago" +%F)  # the C locale's short picture; Julian lags 13 days now
[ "$left" = "$julian  (Julian)" ] || fail "the left panel reads '$left', expected '$julian  (Julian)'"
pass "the utility library was found: the left panel reads '$left'"

# The day's icon comes from the resource library: the same as the program
# in the build folder shows with the library beside it, not the launcher's.
installed_icon=$(window_icon "$RUN_WINDOW" 16)
[ -n "$installed_icon" ] || fail "the installed program's window has no 16-pixel icon"
[ "$installed_icon" != "$(file_icon "$prefix/share/icons/hicolor/16x16/apps/$app_id.png")" ] \
  || fail "the installed program shows the launcher's icon, not the day's: no resource library"
[ -n "$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { inside = 1; next } inside && /"Miravel"/ { print $1; exit }')" ] \
  || fail "no icon of the installed program in the tray"
end_run
run_in "$elsewhere" "$MIRAVEL"
[ "$(window_icon "$RUN_WINDOW" 16)" = "$installed_icon" ] || fail "the installed program's day icon differs from the build's"
end_run
pass "the resource library was found: the day's icon, in the window and the tray"

# Without the resource library the installed program shows its own icon,
# the one the launcher shows, found relative to the program.
mv "$prefix/lib/miravel/mrvrsc.dll" "$WORKDIR/"
run_in "$elsewhere" "$program"
shown=$(window_icon "$RUN_WINDOW" 48)
[ -n "$shown" ] || fail "the window has no 48-pixel icon"
[ "$shown" = "$(file_icon "$prefix/share/icons/hicolor/48x48/apps/$app_id.png")" ] \
  || fail "without the resource library the window's icon is not the installed 48-pixel icon"
end_run
pass "without the resource library the window shows the launcher's icon"
echo "e2e install: all checks passed"
