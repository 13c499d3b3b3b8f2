#!/usr/bin/env bash
# Builds the Debian package of a build folder with CPack and checks it: the
# files it holds and who owns them, its control fields with the Depends line
# worked out from the linked libraries, the launcher and the metadata in it,
# and lintian's verdict (no errors).
# Usage: debian_package_test.sh BUILD_DIR APP_ID
set -u
build="$1"
app_id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { tail -n 20 "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null)
[ "$(echo "$deb" | wc -l)" = 1 ] && [ -f "$deb" ] || fail "cpack made no single .deb: '$deb'"
pass "cpack made $(basename "$deb")"

# Every file, and nothing else.
expected="/usr/bin/miravel
/usr/lib/miravel/MRVUTIL.DLL
/usr/lib/miravel/libmiravel-holidays.so
/usr/lib/miravel/mrvrsc.dll
/usr/share/applications/$app_id.desktop
/usr/share/doc/miravel/changelog.gz
/usr/share/doc/miravel/copyright
/usr/share/man/man1/miravel.1.gz
/usr/share/metainfo/$app_id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  expected+=$'\n'"/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
dpkg-deb -c "$deb" >"$work/contents" || fail "dpkg-deb cannot list the package"
actual=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' "$work/contents" | sort)
if [ "$actual" != "$(echo "$expected" | sort)" ]; then
  diff <(echo "$expected" | sort) <(echo "$actual") >&2
  fail "the package holds other files than the install's (- expected, + found)"
fi
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' "$work/contents" >&2 \
  || fail "files not owned by root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print; bad = 1 } END { exit bad }' "$work/contents" >&2 \
  || fail "folders not 0755"
pass "the package holds the program, its libraries, launcher, metadata, icons, manual page, licence and changelog"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = miravel ] || fail "package name '$(field Package)'"
depends=$(field Depends)
# The package names alone, one a line.
depended=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libical3; do
  echo "$depended" | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done
[ -n "$(field Homepage)" ] || fail "no Homepage field"
pass "Depends worked out from the linked libraries: $depends"
recommends=$(field Recommends)
for package in fonts-wine qt6-wayland; do
  echo "$recommends" | tr ',' '\n' | sed 's/^ *//' | grep -qxF "$package" || fail "Recommends lacks $package: '$recommends'"
done
pass "Recommends what a run uses when there: $recommends"

mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb cannot unpack the package"
launcher="$work/root/usr/share/applications/$app_id.desktop"
grep -qx "Exec=/usr/bin/miravel" "$launcher" || fail "the launcher starts $(grep ^Exec= "$launcher")"
grep -qx "StartupWMClass=Miravel" "$launcher" || fail "the launcher names no window class"
desktop-file-validate "$launcher" || fail "desktop-file-validate rejects the packaged launcher"
metainfo="$work/root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q '<url type="homepage">https://' "$metainfo" || fail "the metadata names no homepage"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metadata shows no screenshot"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log" >&2; fail "appstreamcli rejects the packaged metadata"; }
# The manual page as man shows it, without a word from groff.
page="$work/root/usr/share/man/man1/miravel.1.gz"
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$work/man.err" | col -b >"$work/miravel.txt" \
  || fail "man cannot show the manual page"
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "groff warns about the manual page"; }
for word in "miravel [/T]" "--import-holidays FILE.ics" "~/.config/miravel/mv.ini" "EXIT STATUS"; do
  grep -qF -- "$word" "$work/miravel.txt" || { cat "$work/miravel.txt" >&2; fail "the manual page does not show '$word'"; }
done
pass "launcher, metadata and manual page as installed"

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
status=$?
cat "$work/lintian.log"
[ "$status" = 0 ] || fail "lintian finds errors (status $status)"
pass "lintian finds no errors"
echo "package: all checks passed"
