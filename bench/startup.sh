#!/usr/bin/env bash
# Times the real program from its start to its mapped main window under Xvfb
# and reads its resident memory once the window is up: the medians of several
# runs. Given a second program and the name of its window, runs the two in
# turn on the same display (A B A B ...) and reports both side by side.
# Usage: bench/startup.sh [miravel binary] [runs] [other program] [its window name]
# e.g.   bench/startup.sh build/bench/bin/miravel 15 gsimplecal gsimplecal
set -euo pipefail

binary="$(realpath "${1:-build/release/bin/miravel}")"
runs="${2:-15}"
other="${3:-}"
other_name="${4:-}"
if [ -n "$other" ] && [ -z "$other_name" ]; then
  echo "name the other program's window too" >&2; exit 2
fi

if [ -z "${MIRAVEL_BENCH_DISPLAY:-}" ]; then
  export MIRAVEL_BENCH_DISPLAY=1
  # A display number of its own, away from other runs on this machine.
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$binary" "$runs" "$other" "$other_name"
fi

workdir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$workdir"' EXIT

# One start: prints "<ms to the mapped window> <resident KiB then>".
time_one() {
  local name="$1"; shift
  local start end pid rss
  start=$(date +%s%N)
  (cd "$workdir" && exec "$@") >/dev/null 2>"$workdir/stderr" &
  pid=$!
  until [ -n "$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window was mapped:" >&2; cat "$workdir/stderr" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $rss"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

times=(); rsss=(); other_times=(); other_rsss=()
for _ in $(seq "$runs"); do
  read -r ms kib < <(time_one Miravel "$binary")
  times+=("$ms"); rsss+=("$kib")
  if [ -n "$other" ]; then
    read -r ms kib < <(time_one "$other_name" "$other")
    other_times+=("$ms"); other_rsss+=("$kib")
  fi
done
echo "miravel runs: ${times[*]} ms"
echo "median start-up to mapped window: $(median "${times[@]}") ms, resident memory $(median "${rsss[@]}") KiB"
if [ -n "$other" ]; then
  echo "$other runs: ${other_times[*]} ms"
  echo "$other median start-up to mapped window: $(median "${other_times[@]}") ms, resident memory $(median "${other_rsss[@]}") KiB"
fi
