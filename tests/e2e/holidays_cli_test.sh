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

# Years in which the file has no day: nothing added, and where its events lie.
import_holidays "$FIXTURES/all_day.ics" 2000 2001 || fail "import of years without a day: status $?"
printf '0 added, 0 already listed\nNo day of the file falls in 2000 to 2001; its events start in 2020 to 2026.\n' >"$WORKDIR/expected_out"
cmp -s "$WORKDIR/expected_out" "$WORKDIR/out" || fail "import of years without a day said: $(cat "$WORKDIR/out")"
cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "an import that added nothing changed the file"
pass "years without a day: $(tail -n 1 "$WORKDIR/out")"

# Bad input: an error on standard error, a failing status, the file untouched.
printf 'not a calendar\n' > "$WORKDIR/notes.ics"
for args in "$FIXTURES/unreadable.ics" "$WORKDIR/notes.ics" "$WORKDIR/absent.ics" "$FIXTURES/all_day.ics 0 2025" \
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

# An event that cannot be read is skipped and named after the counts; the
# rest of the file is taken.
import_holidays "$FIXTURES/malformed.ics" 2025 2025 || fail "import with one bad event: status $?"
printf '1 added, 0 already listed\nskipped: "A day that does not exist" (2025-02-30): has a date that does not exist: 2025-02-30\n' > "$WORKDIR/expected_out"
cmp -s "$WORKDIR/expected_out" "$WORKDIR/out" || fail "import with one bad event said: $(cat "$WORKDIR/out")"
grep -q $'^2025-05-05\r$' "$WORKDIR/mv.ini" || fail "the good event of the file was not taken"
cp "$WORKDIR/mv.ini" "$WORKDIR/before"
pass "a bad event is skipped and named, the good one taken"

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

# A settings file as an editor leaves it (a byte-order mark, a comment
# before the first section, the section names in small letters): read as
# what it is, so the import keeps every setting and date.
printf '\xEF\xBB\xBF; my settings\r\n[settings] \r\nStatusformat=5\r\nUDF=dd mmm\r\n[exclusions]\r\n2030-07-04\r\n' > "$WORKDIR/mv.ini"
import_holidays "$FIXTURES/yearly.ics" 2025 2025 || fail "import over an edited file: status $? ($(cat "$WORKDIR/err"))"
[ -s "$WORKDIR/err" ] && fail "import over an edited file wrote to standard error: $(cat "$WORKDIR/err")"
grep -q $'^Statusformat=5\r$' "$WORKDIR/mv.ini" || fail "the edited file's status form was lost"
grep -q $'^UDF=dd mmm\r$' "$WORKDIR/mv.ini" || fail "the edited file's picture was lost"
grep -q $'^2030-07-04\r$' "$WORKDIR/mv.ini" || fail "the edited file's date was lost"
grep -q $'^2025-07-04\r$' "$WORKDIR/mv.ini" || fail "the new date is missing"
pass "an edited settings file keeps its settings and dates"

# Another program's mv.ini in the working folder (text, but no section of
# the settings file) is left alone: the config folder's file is used, and
# one line says so.
rm -f "$WORKDIR"/mv.ini.bak* "$CONFIG_SETTINGS"
printf 'Statusformat=5\nnotes of mine\n' > "$WORKDIR/mv.ini"
cp "$WORKDIR/mv.ini" "$WORKDIR/foreign"
import_holidays "$FIXTURES/yearly.ics" 2025 2025 || fail "import beside a foreign file: status $?"
cmp -s "$WORKDIR/foreign" "$WORKDIR/mv.ini" || fail "the foreign file was changed"
[ -e "$WORKDIR/mv.ini.bak" ] && fail "the foreign file was copied"
grep -q "is left alone, and $CONFIG_SETTINGS is used" "$WORKDIR/err" || fail "not said: $(cat "$WORKDIR/err")"
grep -q $'^2025-07-04\r$' "$CONFIG_SETTINGS" || fail "the new date is not in the config folder's file"
pass "another program's mv.ini here is left alone: $(cat "$WORKDIR/err")"

# Where the settings file itself holds no section that can be recognised,
# it is kept beside first.
rm "$WORKDIR/mv.ini"
cp "$WORKDIR/foreign" "$CONFIG_SETTINGS"
import_holidays "$FIXTURES/yearly.ics" 2025 2025 || fail "import over a foreign file: status $?"
cmp -s "$WORKDIR/foreign" "$CONFIG_SETTINGS.bak" || fail "no copy of the foreign file was kept"
grep -q "mv.ini.bak" "$WORKDIR/err" || fail "the copy was not named: $(cat "$WORKDIR/err")"
grep -q $'^2025-07-04\r$' "$CONFIG_SETTINGS" || fail "the new date is missing"
pass "a file without a known section is kept as mv.ini.bak: $(cat "$WORKDIR/err")"
echo "e2e holidays command line: all checks passed"
