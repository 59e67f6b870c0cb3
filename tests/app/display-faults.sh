#!/bin/bash
# A display that misbehaves under the running game: another program destroys the game's window, so that the display
# refuses the game's next requests; and the display stops answering, and the game is asked to end. Each time the game
# must end within seconds, with a status of failure, and leave its data folder free and its preferences whole.
set -euo pipefail
game=$1
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
folder=$work/tessk
log=$work/log
server=
running=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $server ]] || kill -KILL "$server"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

# Starts the game on a display of its own, and waits until it has shown its window and written its preferences.
start() {
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x720x24 4>&1 >/dev/null 2>&1)
    server=$!
    read -r -t 10 number <&3 || fail "Xvfb did not start"
    export DISPLAY=:$number
    rm -f "$folder/Preferences.xml"
    "$game" --data-dir "$folder" 2>"$log" &
    running=$!
    until window=$(xdotool search --class tessk 2>/dev/null) && grep -qs '</Preferences>' "$folder/Preferences.xml"; do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    sleep 0.5
}

# The game must be gone within that many seconds, having failed.
ends_within() {
    local seconds=$1 why=$2 status=0
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$running" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$running" 2>/dev/null && fail "the game still runs $seconds s after $why"
    wait "$running" || status=$?
    running=
    ((status != 0)) || fail "the game ended as if all were well after $why"
    flock -n "$folder" true || fail "the data folder is still held after $why"
    grep -q '</Preferences>' "$folder/Preferences.xml" || fail "the preferences are not whole after $why"
}

start
python3 - "$window" <<'END'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XDestroyWindow(display, ctypes.c_ulong(int(sys.argv[1])))
x11.XCloseDisplay(display)
END
ends_within 3 "its window was destroyed"
grep -q 'display refused a request' "$log" || fail "the game did not say why it ended"
kill "$server"
server=

start
kill -STOP "$server"
sleep 1
kill -TERM "$running"
ends_within 8 "SIGTERM while its display did not answer"
kill -KILL "$server"
server=
