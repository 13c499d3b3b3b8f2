#!/usr/bin/env bash
# Runs the real program through years of day changes under the test clock and
# prints its resident and private memory every so many days, with the growth
# since the first day: a program that sits in the tray for months must not
# grow with them. Runs under Xvfb with a tray host; the window is shown, or
# hidden in the tray with "tray" (the program's "/T").
# Usage: bench/day-changes.sh [miravel binary] [days] [days per row] [shown|tray]
# e.g.   bench/day-changes.sh build/release/bin/miravel 3650 365 tray
set -euo pipefail

binary="$(realpath "${1:-build/release/bin/miravel}")"
days="${2:-3650}"
step="${3:-365}"
mode="${4:-shown}"
# How often the program looks at the clock, and how long each day lasts: a
# few looks a day, so none is missed on a busy machine.
watch_ms=101
day_seconds=0.15

if [ -z "${MIRAVEL_BENCH_DISPLAY:-}" ]; then
  export MIRAVEL_BENCH_DISPLAY=1
  TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/miravel-bench.XXXXXX")"
  export TMPDIR
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" \
    bash "$0" "$binary" "$days" "$step" "$mode"
fi

workdir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$workdir/runtime" XDG_CONFIG_HOME="$workdir/config"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$workdir"' EXIT

# A tray host, so "/T" hides the window in the tray and the icon is drawn.
if command -v trayer >/dev/null; then
  trayer --edge top --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
    --transparent false --SetDockType false >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

# Resident and private KiB, as bench/startup.sh reads them.
memory_of() {
  awk '/^Rss:/ { rss = $2 } /^Private_Dirty:/ { private = $2 } END { print rss, private }' "/proc/$1/smaps_rollup"
}

first_day="2030-01-01"
export MIRAVEL_TEST_TODAY_FILE="$workdir/today" MIRAVEL_TEST_DAY_WATCH_MS="$watch_ms"
echo "$first_day" > "$MIRAVEL_TEST_TODAY_FILE"
arguments=()
[ "$mode" = tray ] && arguments+=(/T)
(cd "$workdir" && exec "$binary" "${arguments[@]}") >/dev/null 2>"$workdir/stderr" &
pid=$!
pids+=("$pid")
# Settled after the start and the first day's pictures.
sleep 3
kill -0 "$pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$workdir/stderr" >&2; exit 1; }

read -r rss0 private0 < <(memory_of "$pid")
printf '%8s %10s %12s %12s %14s\n' days date "resident KiB" "private KiB" "growth KiB"
printf '%8d %10s %12d %12d %14s\n' 0 "$first_day" "$rss0" "$private0" "-"
for day in $(seq 1 "$days"); do
  date -u -d "$first_day + $day days" +%F > "$MIRAVEL_TEST_TODAY_FILE.new"
  mv "$MIRAVEL_TEST_TODAY_FILE.new" "$MIRAVEL_TEST_TODAY_FILE"
  sleep "$day_seconds"
  if (( day % step == 0 )); then
    kill -0 "$pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$workdir/stderr" >&2; exit 1; }
    read -r rss private < <(memory_of "$pid")
    printf '%8d %10s %12d %12d %+7d / %+d\n' "$day" "$(cat "$MIRAVEL_TEST_TODAY_FILE")" "$rss" "$private" \
      $((rss - rss0)) $((private - private0))
  fi
done
read -r rss private < <(memory_of "$pid")
years=$(( days / 365 ))
(( years > 0 )) || years=1
echo "growth per 365 days: resident $(( (rss - rss0) / years )) KiB, private $(( (private - private0) / years )) KiB"
