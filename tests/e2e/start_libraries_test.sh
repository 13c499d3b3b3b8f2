#!/usr/bin/env bash
# What a start loads: the program itself needs neither Qt's network library
# (one run per display goes over the system's own sockets) nor libical (the
# holiday reader is a library of its own, loaded when an import runs), so
# neither is among the libraries the loader maps at start. The reader that
# does link libical is built beside the program.
set -u
source "$(dirname "$0")/lib.sh" "$@"

linked=$(ldd "$MIRAVEL") || fail "ldd could not read $MIRAVEL"
for unwanted in libQt6Network libical libgssapi_krb5; do
  grep -q "$unwanted" <<<"$linked" && fail "the program loads $unwanted at start: $(grep "$unwanted" <<<"$linked")"
done
pass "no network library and no libical among the program's libraries"

reader="$(dirname "$MIRAVEL")/libmiravel-holidays.so"
[ -f "$reader" ] || fail "no holiday reader beside the program ($reader)"
ldd "$reader" | grep -q libical || fail "the holiday reader does not link libical"
exports=$(nm -D --defined-only "$reader" | awk '{ print $3 }' | grep -v '^_' | sort -u | tr '\n' ' ')
[ "$exports" = "MiravelReadHolidayFile " ] || fail "the holiday reader exports more than its one call: $exports"
pass "the holiday reader lies beside the program, links libical and exports one call"

# The tray's day icons are icon files of PNG pictures, read with Qt's own
# PNG reader: once the first tray tick has made them, none of the image
# plug-ins (nor the JPEG library that one of them pulls in) is loaded.
start_miravel
main=$(wait_for_window Miravel) || fail "the window did not open"
# The day's icon (unlike the program's own) has a 20 pixel picture.
day_icon_shown() { xprop -id "$main" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (20 x 20)'; }
poll 30 day_icon_shown || fail "the window never took the day's icon"
maps=$(awk '$6 ~ /\.so/ { print $6 }' "/proc/$LAST_PID/maps" | sort -u)
for unwanted in imageformats/ libjpeg; do
  grep -q "$unwanted" <<<"$maps" && fail "the running program has loaded $(grep "$unwanted" <<<"$maps" | tr '\n' ' ')"
done
pass "no image plug-in loaded once the day's icon is shown"
