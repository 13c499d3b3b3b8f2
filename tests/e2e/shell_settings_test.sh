#!/usr/bin/env bash
# The shell commands (--import-holidays, --calc, --span) on the settings file
# a user really has: the one in the config folder, with no mv.ini in the
# working folder. Days an import adds are the days --calc and --span skip.
set -u
source "$(dirname "$0")/lib.sh" "$@"

# Runs the program in the scratch folder (which holds no mv.ini) without a
# display, in the given locale.
shell_run() {
  local locale="$1"; shift
  (cd "$WORKDIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$locale" \
    "$MIRAVEL" "$@" >"$WORKDIR/out" 2>"$WORKDIR/err")
}

# expect NAME STATUS OUTPUT: the last run ended with STATUS and printed OUTPUT.
expect() {
  local name="$1" status="$2" output="$3" got="$4"
  [ "$got" = "$status" ] || fail "$name: status $got, not $status (out: $(cat "$WORKDIR/out"), err: $(cat "$WORKDIR/err"))"
  [ "$(cat "$WORKDIR/out")" = "$output" ] || fail "$name: printed '$(cat "$WORKDIR/out")', not '$output'"
  pass "$name: $output"
}

# Good Friday and Easter Monday 2012, and Christmas every year.
cat >"$WORKDIR/easter.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Miravel tests//EN
BEGIN:VEVENT
UID:good-friday-2012
DTSTART;VALUE=DATE:20120406
SUMMARY:Good Friday
END:VEVENT
BEGIN:VEVENT
UID:easter-monday-2012
DTSTART;VALUE=DATE:20120409
SUMMARY:Easter Monday
END:VEVENT
BEGIN:VEVENT
UID:christmas
DTSTART;VALUE=DATE:20001225
RRULE:FREQ=YEARLY
SUMMARY:Christmas Day
END:VEVENT
END:VCALENDAR
ICS

mkdir -p "$(dirname "$CONFIG_SETTINGS")"
printf '[Settings]\r\nWeekButton=0\r\nAddExclude=1\r\nSpanExclude=1\r\n[Exclusions]\r\n' >"$CONFIG_SETTINGS"
[ -e "$WORKDIR/mv.ini" ] && fail "the working folder holds an mv.ini"

shell_run C --import-holidays "$WORKDIR/easter.ics" 2012 2012
expect "import into the config folder's file" 0 "3 added, 0 already listed" $?
grep -q $'^2012-04-06\r$' "$CONFIG_SETTINGS" || fail "the import did not write the config folder's file"
[ -e "$WORKDIR/mv.ini" ] && fail "the import made an mv.ini in the working folder"

shell_run C --calc --from 2012-04-05 1
expect "a working day on from Maundy Thursday skips both imported days" 0 2012-04-10 $?
shell_run C --calc --from 2012-04-10 -1
expect "and back" 0 2012-04-05 $?
shell_run C --span 2012-04-02 2012-04-13
expect "a span skips the imported days" 0 "7 Working Days" $?
shell_run C --calc --from 2012-12-24 1
expect "the yearly day is skipped" 0 2012-12-26 $?
[ -e "$WORKDIR/mv.ini" ] && fail "a shell command made an mv.ini in the working folder"

# A locale whose short date writes two digits of the year (de_DE: dd.MM.yy).
# Made from the system's locale sources into a folder of the test's own when
# the system has not made it, so the C library knows it as Qt does.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  mkdir "$WORKDIR/locales"
  localedef -i de_DE -f UTF-8 "$WORKDIR/locales/de_DE.UTF-8" >/dev/null 2>&1 ||
    fail "the de_DE locale could not be made (is the locales package installed?)"
  export LOCPATH="$WORKDIR/locales"
fi
DE=de_DE.UTF-8
shell_run $DE --calc --format short --from 2012-04-06 0
expect "the locale writes two digits of the year" 0 06.04.12 $?

# Five days a year over 1954..2100: an import keeps every one, in the
# locale's order and separators with four digits of the year.
cat >"$WORKDIR/yearly.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Miravel tests//EN
ICS
for day in 0101 0406 1003 1225 1226; do
  printf 'BEGIN:VEVENT\r\nUID:day-%s\r\nDTSTART;VALUE=DATE:1950%s\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Day %s\r\nEND:VEVENT\r\n' \
    "$day" "$day" "$day" >>"$WORKDIR/yearly.ics"
done
printf 'END:VCALENDAR\r\n' >>"$WORKDIR/yearly.ics"
printf '[Settings]\r\nWeekButton=0\r\nAddExclude=1\r\nSpanExclude=1\r\n[Exclusions]\r\n' >"$CONFIG_SETTINGS"
shell_run $DE --import-holidays "$WORKDIR/yearly.ics" 1954 2100
expect "a de_DE import over 1954..2100" 0 "735 added, 0 already listed" $?
# Checked apart from the program: the same days made by Python's datetime.
python3 - "$CONFIG_SETTINGS" <<'PY' || fail "the list does not hold exactly the days of 1954..2100"
import datetime, sys
lines = open(sys.argv[1], newline="").read().split("\r\n")
listed = lines[lines.index("[Exclusions]") + 1:]
listed = [line for line in listed if line]
expected = [datetime.date(year, month, day) for year in range(1954, 2101)
            for month, day in ((1, 1), (4, 6), (10, 3), (12, 25), (12, 26))]
read = [datetime.datetime.strptime(line, "%d.%m.%Y").date() for line in listed]
assert len(set(listed)) == len(listed) == 735, len(listed)
assert sorted(read) == sorted(expected)
assert all(len(line) == 10 for line in listed), [line for line in listed if len(line) != 10]
PY
pass "every day of 1954..2100 listed once, as dd.mm.yyyy"
shell_run $DE --calc --from 1954-04-05 1
expect "de_DE: 6 April 1954 is skipped" 0 1954-04-07 $?
shell_run $DE --calc --from 2054-04-03 1
expect "de_DE: 6 April 2054 is skipped" 0 2054-04-07 $?
shell_run $DE --span 05.04.1954 09.04.1954
expect "de_DE: a span over 6 April 1954" 0 "3 Working Days" $?
shell_run $DE --import-holidays "$WORKDIR/yearly.ics" 1954 2100
expect "importing again adds nothing" 0 "0 added, 735 already listed" $?

echo "e2e shell commands on the config folder's settings file: all checks passed"
