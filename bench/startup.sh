#!/usr/bin/env bash
# Times the real program from its start to its mapped main window under Xvfb
# and reads its resident and private memory once the window is up and again
# two seconds later: the medians of several runs. Given a second program (a command, split into words) and the name of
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

# Resident and private KiB of a process: private is what the process has
# written and shares with no other (Private_Dirty), what it costs beyond the
# libraries' pages, which a second program using them would share.
memory_of() {
  awk '/^Rss:/ { rss = $2 } /^Private_Dirty:/ { private = $2 } END { print rss, private }' "/proc/$1/smaps_rollup"
}

# One start: prints "<ms to the mapped window> <resident KiB> <private KiB>
# then, and the same two two seconds later, once the program has settled".
time_one() {
  local name="$1"; shift
  local start end pid memory settled
  start=$(date +%s%N)
  (cd "$workdir" && exec "$@") >/dev/null 2>"$workdir/stderr" &
  pid=$!
  until [ -n "$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before its window was mapped:" >&2; cat "$workdir/stderr" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  memory=$(memory_of "$pid")
  sleep 2
  settled=$(memory_of "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $memory $settled"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# Each program's figures go into arrays named after it (a_ or b_).
for prefix in a b; do
  for figure in ms rss private rss2 private2; do eval "${prefix}_${figure}=()"; done
done
record() {
  local prefix="$1" ms rss private rss2 private2
  read -r ms rss private rss2 private2
  for figure in ms rss private rss2 private2; do eval "${prefix}_${figure}+=(\"\$$figure\")"; done
}
for _ in $(seq "$runs"); do
  record a < <(time_one Miravel "$binary")
  if [ -n "$other" ]; then
    read -ra other_command <<< "$other"
    record b < <(time_one "$other_name" "${other_command[@]}")
  fi
done
report() {
  local label="$1" prefix="$2"
  local -n ms="${prefix}_ms" rss="${prefix}_rss" private="${prefix}_private" rss2="${prefix}_rss2" private2="${prefix}_private2"
  echo "$label runs: ${ms[*]} ms"
  echo "$label median start-up to mapped window: $(median "${ms[@]}") ms;" \
    "when mapped: resident $(median "${rss[@]}") KiB, private $(median "${private[@]}") KiB;" \
    "2 s later: resident $(median "${rss2[@]}") KiB, private $(median "${private2[@]}") KiB"
}
report "$binary" a
[ -n "$other" ] && report "$other" b
exit 0
