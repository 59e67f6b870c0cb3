#!/bin/bash
# Starts the game in full screen on a bare display and under a window manager, and switches with F11 out of full screen
# and back: in full screen the window must cover the screen, with the game drawn to its corners, and out of it the
# window must be back at its first size.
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

# Whether the screen shows something other than black at each of the points given as x,y.
shows_at() {
    python3 - "$work/$desktop-screen/Xvfb_screen0" "$@" <<'END'
import struct, sys
data = open(sys.argv[1], "rb").read()
header_size, = struct.unpack(">I", data[:4])
bytes_per_line, = struct.unpack(">I", data[48:52])
colours, = struct.unpack(">I", data[76:80])
pixels = header_size + colours * 12
for point in sys.argv[2:]:
    x, y = map(int, point.split(","))
    at = pixels + y * bytes_per_line + x * 4
    if not any(data[at:at + 3]):
        sys.exit(1)
END
}

# Waits up to 5 s for the window to have that geometry, as xdotool tells it; and, in full screen, for the canvas to
# reach the screen's lower corners.
expect() {
    local wanted=$1 geometry=
    for _ in $(seq 50); do
        geometry=$(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')
        if [[ $geometry == *"$wanted"* ]] && { [[ $wanted != *1920x1080* ]] || shows_at 40,950 1880,950; }; then
            return
        fi
        sleep 0.1
    done
    fail "on a $desktop display the window is $geometry, not $wanted, or does not show the whole game"
}

for desktop in bare managed; do
    mkdir "$work/$desktop-screen"
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -fbdir "$work/$desktop-screen" -screen 0 1920x1080x24 4>&1 >/dev/null 2>&1)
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
    "$game" --data-dir "$work/$desktop" --fullscreen 2>"$log" &
    running=$!
    until window=$(xdotool search --onlyvisible --class tessk 2>/dev/null); do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    expect "Position: 0,0 (screen: 0) Geometry: 1920x1080"
    xdotool key --window "$window" F11
    expect "Geometry: 1280x720"
    xdotool key --window "$window" F11
    expect "Position: 0,0 (screen: 0) Geometry: 1920x1080"
    ! grep -q 'X Error' "$log" || fail "the display refused a request on a $desktop display"
    kill -TERM "$running"
    wait "$running" || fail "the game did not end cleanly on a $desktop display"
    running=
    if [[ -n $manager ]]; then
        kill "$manager"
        manager=
    fi
    kill "$server"
    server=
done
