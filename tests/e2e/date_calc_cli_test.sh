#!/usr/bin/env bash
# "miravel --calc" and "miravel --span": the input row's date arithmetic and
# the span measurement from the shell, without a display, on the settings
# file of the working directory, which they never write. The expected dates
# and texts are those the window's own tests give for the same input (the
# date tools' stepping, input command and span tests, the status text test).
set -u
source "$(dirname "$0")/lib.sh" "$@"

# Runs the program in the scratch folder without a display; a settings file
# elsewhere (the user's own) is kept out of reach.
calc_run() {
  local locale="$1"; shift
  (cd "$WORKDIR" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL="$locale" \
    XDG_CONFIG_HOME="$WORKDIR/config" "$MIRAVEL" "$@" >"$WORKDIR/out" 2>"$WORKDIR/err")
}

# A settings file as the program writes it: "[Settings]" with the given
# KEY=VALUE words, then "[Exclusions]" with the listed dates.
write_settings() {
  local keys="$1" key date; shift
  {
    printf '[Settings]\r\n'
    for key in $keys; do printf '%s\r\n' "$key"; done
    printf '[Exclusions]\r\n'
    for date in "$@"; do printf '%s\r\n' "$date"; done
  } >"$WORKDIR/mv.ini"
}

# check NAME LOCALE SETTINGS EXCLUSIONS STATUS EXPECTED ARGUMENTS...
# Status 0: EXPECTED is the whole standard output, standard error is empty.
# Otherwise: EXPECTED begins standard error, standard output is empty.
# Either way the settings file is left exactly as it was.
check() {
  local name="$1" locale="$2" settings="$3" exclusions="$4" status="$5" expected="$6"; shift 6
  # shellcheck disable=SC2086  # the exclusions are words
  write_settings "$settings" $exclusions
  cp "$WORKDIR/mv.ini" "$WORKDIR/before"
  calc_run "$locale" "$@"
  local got=$?
  [ "$got" = "$status" ] || fail "$name: status $got, not $status (out: $(cat "$WORKDIR/out"), err: $(cat "$WORKDIR/err"))"
  if [ "$status" = 0 ]; then
    [ "$(cat "$WORKDIR/out")" = "$expected" ] || fail "$name: printed '$(cat "$WORKDIR/out")', not '$expected'"
    [ -s "$WORKDIR/err" ] && fail "$name: wrote to standard error: $(cat "$WORKDIR/err")"
  else
    [ -s "$WORKDIR/out" ] && fail "$name: failed but printed '$(cat "$WORKDIR/out")'"
    [[ "$(head -n 1 "$WORKDIR/err")" == "$expected"* ]] || fail "$name: said '$(cat "$WORKDIR/err")', not '$expected...'"
  fi
  cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "$name: the settings file changed"
  pass "$name: miravel $* -> $(cat "$WORKDIR/out" "$WORKDIR/err")"
}

C=C  # short dates yyyy-mm-dd
US=en_US.UTF-8  # short dates month first
DAYS_SKIPPING="WeekButton=0 AddExclude=1"
THRESHOLD_ONE_WEEK="SpanThreshold=1"

# Steps of days and weeks over weekends and listed dates.
check "Friday to Monday" $C "$DAYS_SKIPPING" "" 0 2005-01-10 --calc --from 2005-01-07 1
check "Monday back to Friday" $C "$DAYS_SKIPPING" "" 0 2005-01-07 --calc --from 2005-01-10 -1
check "from a Saturday the Sunday is passed over" $C "$DAYS_SKIPPING" "" 0 2005-01-03 --calc --from 2005-01-01 1
check "a week: seven working days" $C "AddExclude=1" "" 0 2005-01-12 --calc --from 2005-01-03 1
check "1.5 weeks: ten working days" $C "AddExclude=1" "" 0 2005-01-17 --calc --from 2005-01-03 1.5
check "a listed date is stepped over" $C "$DAYS_SKIPPING" "2005-01-04" 0 2005-01-05 --calc --from 2005-01-03 1
check "Saturday alone excluded" $C "$DAYS_SKIPPING DayExclude=1" "" 0 2005-01-09 --calc --from 2005-01-07 1
check "no weekend excluded" $C "$DAYS_SKIPPING DayExclude=0" "" 0 2005-01-08 --calc --from 2005-01-07 1
check "weekends count without skipping" $C "WeekButton=0" "" 0 2005-01-08 --calc --from 2005-01-07 1
check "skipping off: the listed date counts" $C "WeekButton=0" "2005-01-04" 0 2005-01-04 --calc --from 2005-01-03 1

# The typed commands, from 31 January 2004 in weeks, nothing excluded.
check "two weeks" $C "" "" 0 2004-02-14 --calc --from 2004-01-31 2
check "a week back" $C "" "" 0 2004-01-24 --calc --from 2004-01-31 -1
check "a week and a half" $C "" "" 0 2004-02-10 --calc --from 2004-01-31 1.5
check "an exponent" $C "" "" 0 2005-12-31 --calc --from 2004-01-31 1E2
check "two days in days" $C "WeekButton=0" "" 0 2004-02-02 --calc --from 2004-01-31 2
check "offset 1,2,3" $C "" "" 0 2005-04-03 --calc --from 2004-01-31 1,2,3
check "offset -1,2,3" $C "" "" 0 2002-11-28 --calc --from 2004-01-31 -1,2,3
check "offset 0,1 keeps to the month's end" $C "" "" 0 2004-02-29 --calc --from 2004-01-31 0,1
check "a typed date" $C "" "" 0 2005-12-25 --calc --from 2004-01-31 2005-12-25
check "Y jump" $C "" "" 0 2010-01-31 --calc --from 2004-01-31 Y2010
check "Y jump out of range does nothing" $C "" "" 0 2004-01-31 --calc --from 2004-01-31 Y1500
check "texts in turn" $C "" "" 0 2010-02-07 --calc --from 2004-01-31 2 -1 Y2010
check "settings commands change this run only" $C "" "" 0 2004-02-14 --calc --from 2004-01-31 "SET FDOW MON" "set span 20" 2
check "an empty text refreshes" $C "" "" 0 2004-01-31 --calc --from 2004-01-31 ""

# Errors: the window's right-panel message on standard error, status 1.
check "input error" $C "" "" 1 "Input Error" --calc --from 2004-01-31 hello
check "a trailing blank is no number" $C "" "" 1 "Input Error" --calc --from 2004-01-31 "5 "
check "an error stops the texts" $C "" "" 1 "Input Error" --calc --from 2004-01-31 2 hello 2
check "convert error" $C "" "" 1 "Convert Error" --calc --from 2004-01-31 2005-13-45
check "a settings value with a separator" $C "" "" 1 "Convert Error" --calc --from 2004-01-31 "SET SPAN 2.5"
check "a count beyond the years" $C "" "" 1 "miravel: Invalid argument to date encode" --calc --from 2005-01-03 1E9

# The forms of the printed date (the status bar's own forms).
check "short date" $C "" "" 0 2002-12-14 --calc --from 2002-12-14 --format short 0
check "Julian Day Number" $C "" "" 0 2452623 --calc --from 2002-12-14 --format jd 0
check "long date" $US "" "" 0 "Saturday, December 14, 2002" --calc --format long --from 2002-12-14 0
check "iso, said" $US "" "" 0 2002-12-14 --calc --format iso --from 12/14/2002 0

# Spans in each mode of the span settings.
check "days and weeks" $C "" "" 0 "9 days or 1.3 wks" --span 2005-03-01 2005-03-10
check "end before start" $C "" "" 0 "9 days or 1.3 wks" --span 2005-03-10 2005-03-01
check "both end days counted" $C "SpanExclusion=0" "" 0 "10 days or 1.4 wks" --span 2005-03-01 2005-03-10
check "99.0 weeks are still weeks" $C "" "" 0 "693 days or 99.0 wks" --span 2005-01-01 2006-11-25
check "beyond the threshold" $C "" "" 0 "1y 10m 25d" --span 2005-01-01 2006-11-26
check "years, months and days" $C "" "" 0 "2y 9m 26d" --span 2020-03-15 2023-01-10
check "a lower threshold" $C "$THRESHOLD_ONE_WEEK" "" 0 "0y 0m 9d" --span 2005-03-01 2005-03-10
check "working days" $C "SpanExclude=1" "" 0 "9 Working Days" --span 2005-01-03 2005-01-14
check "working days less listed ones" $C "SpanExclude=1" "2005-01-04 2005-01-08 2005-01-04" 0 "8 Working Days" \
  --span 2005-01-14 2005-01-03
check "working days over ten years" $C "SpanExclude=1" "2005-01-04" 0 "2608 Working Days" --span 2005-01-03 2015-01-02
check "working days, Sunday alone excluded" $C "SpanExclude=1 DayExclude=2" "" 0 "10 Working Days" \
  --span 2005-01-03 2005-01-14
# Working days after the start up to and including the end: a start on a
# day off is not the day left out.
check "Saturday to Sunday" $C "SpanExclude=1" "" 0 "0 Working Days" --span 2005-01-01 2005-01-02
check "Saturday to Monday" $C "SpanExclude=1" "" 0 "1 Working Days" --span 2005-01-01 2005-01-03
check "a listed day to itself" $C "SpanExclude=1" "2005-01-04" 0 "0 Working Days" --span 2005-01-04 2005-01-04
check "a listed day to Friday" $C "SpanExclude=1" "2005-01-04" 0 "3 Working Days" --span 2005-01-04 2005-01-07
check "Saturday to Sunday, both ends" $C "SpanExclude=1 SpanExclusion=0" "" 0 "0 Working Days" \
  --span 2005-01-01 2005-01-02
check "Monday to Friday, both ends" $C "SpanExclude=1 SpanExclusion=0" "" 0 "5 Working Days" \
  --span 2005-01-03 2005-01-07

# A locale that writes the month first.
check "month first: typed date" $US "" "" 0 2005-12-25 --calc --from 1/31/2004 12/25/2005
check "month first: convert error" $US "" "" 1 "Convert Error" --calc --from 1/31/2004 13/45/2005
check "month first: listed date" $US "$DAYS_SKIPPING" "1/4/2005" 0 2005-01-05 --calc --from 1/3/2005 1
check "month first: offset" $US "" "" 0 2005-04-03 --calc --from 1/31/2004 1,2,3
check "month first: span" $US "" "" 0 "9 days or 1.3 wks" --span 3/1/2005 3/10/2005
# The locale's own short picture writes two digits of the year.
check "month first: short date" $US "" "" 0 12/14/02 --calc --from 12/14/2002 --format short 0
check "month first: a short date as the locale writes it" $US "" "" 0 2002-12-14 --calc --from 12/14/02 0

# The hours projection of the utility library beside the program: 40 hours
# at 8 a day, none done, is five days.
check "hours projection" $C "" "" 0 2004-02-05 --calc --from 2004-01-31 "40'8'0"

# Command lines that break the usage: status 2, a message, nothing printed.
check "no text" $C "" "" 2 "miravel: no text" --calc --from 2004-01-31
check "no value" $C "" "" 2 "miravel: --from needs a value" --calc --from
check "unknown form" $C "" "" 2 "miravel: unknown date format \"julian\"" --calc --format julian 0
check "an option after the texts" $C "" "" 2 "miravel: --format goes before the texts" --calc 0 --format short
check "no date" $C "" "" 2 "miravel: \"someday\" is no date" --calc --from someday 0
check "an unknown option" $C "" "" 2 "miravel: unknown option \"--bogus\"" --calc --from 2004-01-31 --bogus
check "an unknown option after a text" $C "" "" 2 "miravel: unknown option \"--bogus\"" --calc 1 --bogus
check "a double dash" $C "" "" 2 "miravel: unknown option \"--\"" --calc --from 2004-01-31 -- 1
check "--from twice" $C "" "" 2 "miravel: --from is given twice" --calc --from 2004-01-31 --from 2005-01-31 1
check "--format twice" $C "" "" 2 "miravel: --format is given twice" --calc --format iso --format jd 1
check "a day-first text is no date here" $US "" "" 2 "miravel: \"31/1/2004\" is no date" --calc --from 31/1/2004 0
check "one span date" $C "" "" 2 "miravel: a span needs two dates" --span 2005-03-01
check "no span dates" $C "" "" 2 "miravel: a span needs two dates" --span

# A list kept by hand: blank lines (the last one too), a comment, blanks
# around a date, a line that is no date and another section after it. The
# dates are skipped, the line that is no date is named once on standard
# error, and the file stays as it was.
printf '[Settings]\r\nWeekButton=0\r\nAddExclude=1\r\nSpanExclude=1\r\n[Exclusions]\r\n\r\n# school\r\n2005-01-04 \r\n  \r\nnot a date\r\n 2005-01-05\r\n[Sync]\r\nurl=x\r\n\r\n' >"$WORKDIR/mv.ini"
cp "$WORKDIR/mv.ini" "$WORKDIR/before"
reported='Miravel: mv.ini, line 10: "not a date" in [Exclusions] is no date; it is skipped.'
for row in "2005-01-06|--calc --from 2005-01-03 1" "2005-01-03|--calc --from 2005-01-06 -1" \
           "2 Working Days|--span 2005-01-03 2005-01-07" "2005-01-06|--calc --from 2005-01-03 --format iso 1"; do
  expected="${row%%|*}"
  # shellcheck disable=SC2086  # the arguments are words
  calc_run $C ${row#*|} || fail "hand-kept list, ${row#*|}: status $? ($(cat "$WORKDIR/err"))"
  [ "$(cat "$WORKDIR/out")" = "$expected" ] || fail "hand-kept list, ${row#*|}: printed '$(cat "$WORKDIR/out")', not '$expected'"
  [ "$(cat "$WORKDIR/err")" = "$reported" ] || fail "hand-kept list, ${row#*|}: said '$(cat "$WORKDIR/err")'"
  cmp -s "$WORKDIR/before" "$WORKDIR/mv.ini" || fail "hand-kept list: the settings file changed"
  pass "hand-kept list: miravel ${row#*|} -> $expected, one line on standard error"
done
# The same under a locale of its own short form: the ISO lines still read.
calc_run $US --calc --from 1/3/2005 1 || fail "hand-kept list, month first: status $?"
[ "$(cat "$WORKDIR/out")" = 2005-01-06 ] || fail "hand-kept list, month first: printed '$(cat "$WORKDIR/out")'"
pass "hand-kept list with ISO dates read under en_US"

# A folder named mv.ini cannot be read: the defaults, and one line saying so.
rm "$WORKDIR/mv.ini"
mkdir "$WORKDIR/mv.ini"
calc_run $C --calc --from 2005-01-07 1 || fail "mv.ini a folder: status $?"
[ "$(cat "$WORKDIR/out")" = 2005-01-14 ] || fail "mv.ini a folder: printed '$(cat "$WORKDIR/out")'"
grep -q "the settings file mv.ini cannot be read" "$WORKDIR/err" || fail "mv.ini a folder: said '$(cat "$WORKDIR/err")'"
rmdir "$WORKDIR/mv.ini"
pass "a folder named mv.ini: the defaults, and $(cat "$WORKDIR/err")"
write_settings ""

# Today when no date is given.
before=$(date +%F)
calc_run $C --calc 0 || fail "--calc without a date: status $?"
after=$(date +%F)
got=$(cat "$WORKDIR/out")
[ "$got" = "$before" ] || [ "$got" = "$after" ] || fail "--calc 0 printed $got on $before"
pass "without --from the count starts today ($got)"

# Without a settings file: the program's defaults, and no file is made.
rm "$WORKDIR/mv.ini"
calc_run $C --calc --from 2005-01-07 1 || fail "without a settings file: status $?"
[ "$(cat "$WORKDIR/out")" = 2005-01-14 ] || fail "default settings gave $(cat "$WORKDIR/out")"
calc_run $C --span 2005-03-01 2005-03-10 || fail "a span without a settings file: status $?"
[ "$(cat "$WORKDIR/out")" = "9 days or 1.3 wks" ] || fail "default span gave $(cat "$WORKDIR/out")"
[ -e "$WORKDIR/mv.ini" ] && fail "a settings file was made"
pass "without a settings file: weeks, nothing skipped, nothing written"

# Listed in the help.
calc_run $C --help || fail "--help: status $?"
for word in "--calc" "--from DATE" "--format short|long|iso|jd" "--span FROM TO"; do
  grep -qF -- "$word" "$WORKDIR/out" || fail "--help does not mention '$word'"
done
pass "--help lists both commands"
echo "e2e date arithmetic command line: all checks passed"
