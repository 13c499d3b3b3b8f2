# Shared steps of the end-to-end tests: the real binary under Xvfb.
# Usage from a test: source lib.sh "$@"   ($1 = miravel binary, $2 = helper tool folder)

MIRAVEL="$(realpath "$1")"
TOOLS="$(realpath "$2")"

# Each test runs on a display of its own. xvfb-run -a takes the first free
# number from where it starts looking; runs started at the same moment would
# all look from 99 and race for it, so each looks from a number of its own.
if [ -z "${MIRAVEL_E2E_DISPLAY:-}" ]; then
  export MIRAVEL_E2E_DISPLAY=1
  # -noreset: the server stays up between the programs a test starts; by
  # default it resets when the last one leaves, and a program connecting
  # just then would find no display.
  # MIRAVEL_E2E_SCREEN chooses another screen size (default 1280x1024x24).
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${MIRAVEL_E2E_SCREEN:-1280x1024x24} -noreset" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM

WORKDIR="$(mktemp -d)"
export XDG_RUNTIME_DIR="$WORKDIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A home and a config home of the test's own: nothing lands in the real one.
export HOME="$WORKDIR/home" XDG_CONFIG_HOME="$WORKDIR/config"
mkdir "$HOME"
# The settings file of a run from a folder without one of its own.
CONFIG_SETTINGS="$XDG_CONFIG_HOME/miravel/mv.ini"
trap 'stop_all; rm -rf "$WORKDIR"' EXIT
PIDS=()

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# Starts the program in the scratch folder: its settings file is the one
# there, or $CONFIG_SETTINGS while the scratch folder holds none.
start_miravel() {
  (cd "$WORKDIR" && exec "$MIRAVEL" "$@") &
  LAST_PID=$!
  PIDS+=("$LAST_PID")
}

stop_all() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}

# Starts a tray host (trayer) along the top edge and waits until the tray
# runs, so "/T" hides the window instead of minimising it.
start_tray() {
  trayer --edge top --align right --widthtype pixel --width 200 --heighttype pixel --height 32 \
    --transparent false --tint 0xcccccc --SetDockType false >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 600); do "$TOOLS/HasSystemTray" && return 0; sleep 0.1; done
  return 1
}

# Waits until a viewable window of that exact name exists; prints its id.
# Gives up when the last started program has ended.
wait_for_window() {
  local name="$1" seconds="${2:-60}" id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$LAST_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits until the process has connected to the display and made its first
# (hidden) window, which Qt does while the application starts.
wait_for_connection() {
  local pid="$1" seconds="${2:-60}"
  for _ in $(seq $((seconds * 10))); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Qt Selection Owner' && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The window id of Miravel's icon inside the tray's panel, if it is there.
tray_icon_window() {
  xwininfo -root -tree 2>/dev/null | awk '
    /"panel": \("panel" "trayer"\)/ { inside = 1; depth = match($0, /[^ ]/); next }
    inside { if (match($0, /[^ ]/) <= depth) inside = 0; else if ($0 ~ /"Miravel"/) { print $1; exit } }'
}
# Polls a command until it succeeds; false after the given seconds, or when
# the last started program (if one was started) has ended.
poll() {
  local seconds="$1"; shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    [ -z "${LAST_PID:-}" ] || kill -0 "$LAST_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Whether a name is owned on the session bus.
bus_has() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q 'boolean true'
}
# The small status-notifier host of the tests, on Debian's own Python, which
# has python3-dbus and python3-gi.
SNI=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/status_notifier.py")
centre_of() {
  local x y w h
  x=$(window_info "$1" "Absolute upper-left X"); y=$(window_info "$1" "Absolute upper-left Y")
  w=$(window_info "$1" "Width"); h=$(window_info "$1" "Height")
  echo "$((x + w / 2)) $((y + h / 2))"
}
# Field of xwininfo's report for a window, e.g. "Absolute upper-left X".
window_info() {
  xwininfo -id "$1" | sed -n "s/^ *$2: *//p"
}

# The title a window manager shows for a window (_NET_WM_NAME), as text.
net_wm_name() {
  xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# Fails unless the window's shown title is exactly the given caption.
expect_title() {
  local got; got=$(net_wm_name "$1")
  [ "$got" = "$2" ] || fail "the window's title is '$got', expected '$2'"
}

# Waits for a process to end and sets EXIT_STATUS to its exit status.
wait_for_exit() {
  local pid="$1" seconds="${2:-30}"
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; EXIT_STATUS=$?; return 0
    fi
    sleep 0.1
  done
  return 1
}
