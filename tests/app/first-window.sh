#!/bin/bash
# Starts the game on screens of several sizes, some with a panel that the desktop keeps free, and checks that its first
# window fits in what is left, with room for a title bar, in the canvas's shape.
set -euo pipefail
game=$1
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
server=
running=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# Screen, the area that the desktop leaves to windows (x, y, width, height), and the window's place and size.
while read -r screen area expected; do
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -noreset -screen 0 "${screen}x24" 4>&1 >/dev/null 2>&1)
    server=$!
    read -r -t 10 number <&3 || fail "Xvfb did not start"
    export DISPLAY=:$number
    # Kept by the server after this client leaves, with -noreset.
    xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$area"
    XDG_DATA_HOME=$work "$game" 2>/dev/null &
    running=$!
    until window=$(xdotool search --class tessk 2>/dev/null); do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    # The window is placed once it is shown.
    sleep 1
    geometry=$(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')
    [[ $geometry == *"Position: $expected"* ]] || fail "on $screen with room $area: $geometry, not at $expected"
    kill -TERM "$running"
    wait "$running" || fail "the game did not end cleanly"
    running=
    kill "$server"
    server=
done <<'END'
1920x1080 0,0,1920,1080 320,196 (screen: 0) Geometry: 1280x720
1024x768 0,0,1024,768 8,116 (screen: 0) Geometry: 1008x567
1366x768 0,0,1366,768 43,40 (screen: 0) Geometry: 1280x720
1366x768 0,32,1366,736 71,72 (screen: 0) Geometry: 1223x688
END
