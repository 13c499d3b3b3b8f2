#!/usr/bin/env bash
# Lists the program's own functions that a start runs, from its launch until
# a few seconds after its window is mapped (the tray's first tick included),
# one mangled name per line, for the linker to lay side by side at the head
# of the program's code. A start then touches a few pages of that code
# instead of pages strewn through all of it, and each page it touches keeps
# the pages around it resident too.
# Usage: bench/startup-order.sh [miravel binary] > src/app/StartupFunctions.txt
# Give it a Release build: what the compiler inlines there has no name of
# its own. Run it again when the start changes much; a name that is gone
# costs only memory, and bench/startup.sh shows how much.
set -euo pipefail

binary="$(realpath "${1:-build/release/bin/miravel}")"

if [ -z "${MIRAVEL_ORDER_DISPLAY:-}" ]; then
  export MIRAVEL_ORDER_DISPLAY=1
  # A display number away from other runs on this machine.
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" bash "$0" "$binary"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start under the profiler, until a moment after its first tray tick
# and paints; the profile of that moment goes to "$work/profile.<n>". The
# start ends as a session's end ends it, so it writes its settings.
profile_start() {
  local n="$1" pid dump
  (cd "$work" && exec valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/run$n.%p" "$binary") \
    >/dev/null 2>"$work/stderr" &
  pid=$!
  until xdotool search --onlyvisible --name '^Miravel$' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window was mapped:" >&2; cat "$work/stderr" >&2; exit 1; }
    sleep 0.2
  done
  sleep 5
  callgrind_control --dump "$pid" >/dev/null 2>&1
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  dump="$(ls "$work/run$n.$pid".* 2>/dev/null | head -n 1)"
  [ -n "$dump" ] || { echo "callgrind wrote no profile" >&2; exit 1; }
  mv "$dump" "$work/profile.$n"
}

# The first start of all, which finds no settings, and every later one,
# which reads the settings file the first one wrote.
profile_start 1
[ -f "$XDG_CONFIG_HOME/miravel/mv.ini" ] || { echo "the first start wrote no settings file" >&2; exit 1; }
profile_start 2

echo "# The program's functions that a start runs, listed by bench/startup-order.sh"
echo "# from $(basename "$binary") of $(git -C "$(dirname "$0")" log -1 --format=%h 2>/dev/null || echo 'an unknown commit')."
# Each function's record names its object (ob=) and itself (fn=), a call
# its callee's (cob=, cfn=); a name is given once with a number and then by
# the number alone.
for profile in "$work/profile.1" "$work/profile.2"; do
  awk -v program="$binary" '
  function named(line,    id, rest) {
    id = line; sub(/\).*/, "", id); sub(/^\(/, "", id)
    rest = line; sub(/^\([0-9]+\) ?/, "", rest)
    return id SUBSEP rest
  }
  /^c?ob=/ {
    split(named(substr($0, index($0, "=") + 1)), part, SUBSEP)
    if (part[2] != "") objects[part[1]] = part[2]
    if ($0 ~ /^ob=/) object = objects[part[1]]
    next
  }
  /^c?fn=/ {
    split(named(substr($0, index($0, "=") + 1)), part, SUBSEP)
    if (part[2] != "") functions[part[1]] = part[2]
    if ($0 ~ /^fn=/ && object == program) ran[functions[part[1]]] = 1
  }
  # Only symbol names: no bare addresses, nor pseudo-names of the profiler.
  END { for (name in ran) if (name ~ /^[A-Za-z_.$][A-Za-z0-9_.$]*$/ && name !~ /^0x[0-9a-f]+$/) print name }
' "$profile"
done | LC_ALL=C sort -u
