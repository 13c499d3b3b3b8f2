#!/usr/bin/env bash
# "miravel --import-holidays" merges a holidays file into the settings file
# of the working directory without a display, and keeps the rest of the
# file as it was.
set -u
source "$(dirname "$0")/lib.sh" "$@"
FIXTURES="$(realpath "$(dirname "$0")/../holidays/fixtures")"

# The C locale writes dates as yyyy-mm-dd.
import_holidays() {
  (cd "$WORKDIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C \
    "$MIRAVEL" --import-holidays "$@" >"$WORKDIR/out" 2>"$WORKDIR/err")
}

# A file as the program writes it, every value away from its default.
settings=$'[Settings]\r\nLeft=-20\r\nTop=612\r\nWeekButton=0\r\nAddExclude=1\r\nSpanExclude=1\r\nStatusformat=5\r\nDayExclude=1\r\nStdIcoOffset=300\r\nSpanThreshold= 5.25000000000000E+0001\r\nShowWkNums=0\r\nSpanExclusion= 0.00000000000000E+0000\r\nIsoWeek=0\r\nFdow=2\r\nUDF=[dd] mmm yyyy\r\nTodayPColor=255\r\nWknoPColor=65280\r\nDayNoPColor=16711680\r\nWkdPColor=12632256\r\nWkEPColor=-2147483633\r\nIndPColor=0\r\nTodayPFont=DejaVu Sans,255,1100,11\r\nWknoPFont=Tahoma,16776960,0000,8\r\nDayNoPFont=Courier,16777215,0110,9\r\nWkdPFont=Tahoma,-2147483640,0001,8\r\nWkEPFont=Tahoma,128,0000,14\r\nIndPFont=Tahoma,3489076,1111,8\r\nUDIcoPath=/home/me/icons\r\n'
exclusions=$'[Exclusions]\r\n2030-07-04\r\n2025-12-25\r\n'
printf '%s%s' "$settings" "$exclusions" > "$WORKDIR/mv.ini"

import_holidays "$FIXTURES/all_day.ics" 2025 2026 || fail "import: status $? ($(cat "$WORKDIR/err"))"
[ "$(cat "$WORKDIR/out")" = "5 added, 1 already listed" ] || fail "import said: $(cat "$WORKDIR/out")"
[ -s "$WORKDIR/err" ] && fail "import wrote to standard error: $(cat "$WORKDIR/err")"
expected="$settings$exclusions"$'2025-01-01\r\n2025-12-24\r\n2025-12-26\r\n2026-05-01\r\n2026-12-31\r\n'
printf '%s' "$expected" > "$WORKDIR/expected"
cmp -s "$WORKDIR/expected" "$WORKDIR/mv.ini" || { diff "$WORKDIR/expected" "$WORKDIR/mv.ini" | cat -A >&2; fail "the settings file is not the old one plus the new dates"; }
pass "holidays merged, every other setting kept exactly"

# Again: nothing new, the file is left alone.
cp "$WORKDIR/mv.ini" "$WORKDIR/before"
import_holidays "$FIXTURES/all_day.ics" 2025 2026 || fail "second import: status $?"
[ "$(cat "$WORKDIR/out")" = "0 added, 6 already listed" ] || fail "second import said: $(cat "$WORKDIR/out")"
cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "a second import changed the file"
pass "a second import adds nothing"

# Bad input: an error on standard error, a failing status, the file untouched.
printf 'not a calendar\n' > "$WORKDIR/notes.ics"
for args in "$FIXTURES/malformed.ics" "$WORKDIR/notes.ics" "$WORKDIR/absent.ics" "$FIXTURES/all_day.ics 0 2025" \
            "$FIXTURES/all_day.ics 2026 2025" "$FIXTURES/all_day.ics next"; do
  # shellcheck disable=SC2086
  import_holidays $args && fail "import of '$args' succeeded"
  [ -s "$WORKDIR/err" ] || fail "import of '$args' gave no message"
  [ -s "$WORKDIR/out" ] && fail "import of '$args' wrote to standard output"
  cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "a failed import of '$args' changed the file"
  pass "refused: $(cat "$WORKDIR/err")"
done
import_holidays && fail "an import without a file succeeded"
grep -q "Usage: miravel --import-holidays FILE.ics" "$WORKDIR/err" || fail "no usage line: $(cat "$WORKDIR/err")"

# Without a settings file: a new one in the config home, with the program's defaults and the new dates. The
# default years are this year and the next.
rm "$WORKDIR/mv.ini"
import_holidays "$FIXTURES/yearly.ics" || fail "import without settings file: status $?"
year=$(date +%Y)
grep -q $'^Left=47\r$' "$CONFIG_SETTINGS" || fail "no default place written"
grep -q $"^$year-07-04"$'\r$' "$CONFIG_SETTINGS" || fail "this year's Independence Day missing"
grep -q $"^$((year + 1))-07-04"$'\r$' "$CONFIG_SETTINGS" || fail "next year's Independence Day missing"
grep -q $"^$((year + 2))-07-04" "$CONFIG_SETTINGS" && fail "a year beyond the default range was taken"
pass "a new settings file holds the defaults and this year's and next year's holidays"
echo "e2e holidays command line: all checks passed"
