#!/bin/bash
# Drags the game's window through storms of quick resizes, as a player dragging its corner does, on a bare display and
# under a window manager: the game must live through them without a word from the display, and then end when asked.
set -euo pipefail
game=$1
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
log=$work/log
server=
manager=
running=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $manager ]] || kill "$manager"; [[ -z $server ]] || kill "$server"
    rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

Storms=3
ResizesPerStorm=40
# The same sizes every run.
RANDOM=21

for desktop in bare managed; do
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x720x24 4>&1 >/dev/null 2>&1)
    server=$!
    read -r -t 10 number <&3 || fail "Xvfb did not start"
    export DISPLAY=:$number
    if [[ $desktop == managed ]]; then
        openbox >/dev/null 2>&1 &
        manager=$!
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
            kill -0 "$manager" 2>/dev/null || fail "the window manager did not start"
            sleep 0.1
        done
    fi
    "$game" --data-dir "$work/$desktop" 2>"$log" &
    running=$!
    until window=$(xdotool search --class tessk 2>/dev/null); do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    sleep 1
    for storm in $(seq "$Storms"); do
        for _ in $(seq "$ResizesPerStorm"); do
            xdotool windowsize "$window" $((480 + RANDOM % 801)) $((270 + RANDOM % 451)) 2>/dev/null ||
                fail "the game's window went in storm $storm on a $desktop display"
            sleep 0.05
        done
        sleep 0.5
        kill -0 "$running" 2>/dev/null || fail "the game ended in storm $storm on a $desktop display"
    done
    ! grep -q 'X Error' "$log" || fail "the display refused a request on a $desktop display"
    kill -TERM "$running"
    for _ in $(seq 50); do
        kill -0 "$running" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$running" 2>/dev/null; then
        fail "the game still runs 5 s after it was asked to end, on a $desktop display"
    fi
    wait "$running" || fail "the game did not end cleanly on a $desktop display"
    running=
    if [[ -n $manager ]]; then
        kill "$manager"
        manager=
    fi
    kill "$server"
    server=
done
