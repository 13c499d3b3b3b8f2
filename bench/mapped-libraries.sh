#!/usr/bin/env bash
# Lists the shared libraries that the real program has mapped once its main
# window is up, one file name a line, sorted: what a start pays to load.
# Usage: bench/mapped-libraries.sh [miravel binary]
set -euo pipefail

binary="$(realpath "${1:-build/release/bin/miravel}")"
if [ -z "${MIRAVEL_BENCH_DISPLAY:-}" ]; then
  export MIRAVEL_BENCH_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$binary"
fi

workdir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$workdir/runtime" XDG_CONFIG_HOME="$workdir/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
(cd "$workdir" && exec "$binary") >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$workdir"' EXIT
until [ -n "$(xdotool search --onlyvisible --name '^Miravel$' 2>/dev/null)" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window was mapped" >&2; exit 1; }
  sleep 0.01
done
sleep 1
awk '$6 ~ /\.so/ { n = split($6, part, "/"); print part[n] }' "/proc/$pid/maps" | sort -u
