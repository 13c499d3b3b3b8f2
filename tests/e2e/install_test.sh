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
for library in MRVUTIL.DLL mrvrsc.dll; do
  found=$(find "$prefix" -name "$library")
  [ "$(dirname "$found")" = "$(dirname "$program")/../lib/miravel" ] \
    || [ "$(realpath "$(dirname "$found")")" = "$(realpath "$prefix/lib/miravel")" ] \
    || fail "$library installed at '$found', not in lib/miravel"
  [ ! -e "$prefix/bin/$library" ] || fail "$library lies beside the program too"
done
pass "program in bin/, both libraries in lib/miravel/"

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

# Started from a folder of its own, whose settings ask for the Julian date,
# which only the utility library can give.
elsewhere="$WORKDIR/elsewhere"
mkdir "$elsewhere"
printf '[Settings]\r\nStatusformat=3\r\n' > "$elsewhere/mv.ini"
(cd "$elsewhere" && exec "$program") &
LAST_PID=$!; PIDS+=("$LAST_PID")
id=$(wait_for_window Miravel) || fail "the installed program showed no window"
sleep 0.5
xdotool mousemove --window "$id" 20 190 click --repeat 2 --delay 80 1
sleep 0.5
left=$(xclip -o -selection clipboard 2>/dev/null)
julian=$(date -d "13 days ago" +%F)  # the C locale's short picture; Julian lags 13 days now
[ "$left" = "$julian  (Julian)" ] || fail "the left panel reads '$left', expected '$julian  (Julian)'"
pass "the utility library was found: the left panel reads '$left'"

# The window carries the installed icon: its 48-pixel entry, pixel for pixel.
xprop -len 100000000 -id "$id" -notype 32c _NET_WM_ICON | sed 's/^_NET_WM_ICON = //' | tr -d ' ' | tr ',' '\n' > "$WORKDIR/wm-icon"
shown=$(awk 'BEGIN { n = 0 }
  { v[n++] = $1 }
  END { i = 0; while (i < n) { w = v[i]; h = v[i + 1];
        if (w == 48 && h == 48) { for (p = 0; p < w * h; p++) print v[i + 2 + p]; exit }
        i += 2 + w * h } }' "$WORKDIR/wm-icon")
[ -n "$shown" ] || fail "the window has no 48-pixel icon (_NET_WM_ICON: $(head -c 80 "$WORKDIR/wm-icon"))"
installed=$(convert "$prefix/share/icons/hicolor/48x48/apps/$app_id.png" -depth 8 txt:- \
  | awk -F'[(),]+' 'NR > 1 { printf "%.0f\n", $6 * 16777216 + $3 * 65536 + $4 * 256 + $5 }')
[ "$shown" = "$installed" ] || fail "the window's icon differs from the installed 48-pixel icon"
pass "the window shows the installed icon"
echo "e2e install: all checks passed"
