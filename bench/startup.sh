#!/usr/bin/env bash
# Times the real program from its start to its mapped main window under Xvfb:
# the median of several runs, in milliseconds.
# Usage: bench/startup.sh [miravel binary] [runs]
set -euo pipefail

binary="$(realpath "${1:-build/release/bin/miravel}")"
runs="${2:-15}"

if [ -z "${MIRAVEL_BENCH_DISPLAY:-}" ]; then
  export MIRAVEL_BENCH_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$binary" "$runs"
fi

workdir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$workdir"' EXIT

times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$workdir" && exec "$binary") &
  pid=$!
  until xwininfo -name Miravel 2>/dev/null | grep -q IsViewable; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window was mapped" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: ${times[*]} ms"
echo "median start-up to mapped window: ${sorted[$(( runs / 2 ))]} ms"
