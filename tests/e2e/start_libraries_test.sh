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
