#!/usr/bin/env bash
# Times the real program from its start to its mapped main window under Xvfb
# and reads its resident memory once the window is up: the medians of several
# runs. Given a second program (a command, split into words) and the name of
# its window, runs the two in turn on the same display (A B A B ...) and
# reports both side by side.
# Usage: bench/startup.sh [miravel binary] [runs] [other command] [its window name]
# e.g.   bench/startup.sh build/bench/bin/miravel 15 "unshare --ipc gsimplecal" gsimplecal
# (gsimplecal keeps a machine-wide semaphore and ends any other gsimplecal it
# finds, so it runs in an IPC namespace of its own.)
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
  # A display number and a folder for the display's key of its own, away
  # from other runs on this machine. The server keeps running between the
  # starts: without -noreset it resets when the last program leaves, and a
  # program that connects just then finds no display.
  TMPDIR="$(mktemp -d "${TMPDIR:-/tmp}/miravel-bench.XXXXXX")"
  export TMPDIR
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$binary" "$runs" "$other" "$other_name"
fi

workdir="$(mktemp -d)"
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$workdir"' EXIT

# One start: prints "<ms to the mapped window> <resident KiB then> <resident
# KiB a second later, once the program has settled>".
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
  sleep 1
  settled=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $rss $settled"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

times=(); rsss=(); settleds=(); other_times=(); other_rsss=(); other_settleds=()
for _ in $(seq "$runs"); do
  read -r ms kib settled < <(time_one Miravel "$binary")
  times+=("$ms"); rsss+=("$kib"); settleds+=("$settled")
  if [ -n "$other" ]; then
    read -ra other_command <<< "$other"
    read -r ms kib settled < <(time_one "$other_name" "${other_command[@]}")
    other_times+=("$ms"); other_rsss+=("$kib"); other_settleds+=("$settled")
  fi
done
report() {
  local label="$1" list_name="$2" rss_name="$3" settled_name="$4"
  local -n list="$list_name" rss="$rss_name" settled="$settled_name"
  echo "$label runs: ${list[*]} ms"
  echo "$label median start-up to mapped window: $(median "${list[@]}") ms;" \
    "resident memory $(median "${rss[@]}") KiB when mapped, $(median "${settled[@]}") KiB a second later"
}
report "$binary" times rsss settleds
[ -n "$other" ] && report "$other" other_times other_rsss other_settleds
exit 0
