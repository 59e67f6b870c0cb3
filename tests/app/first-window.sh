#!/bin/bash
# Starts the game on screens of several sizes, some with a panel that the desktop keeps free, and checks that its first
# window fits in what is left, together with the frame that the window manager draws, in the canvas's shape.
set -euo pipefail
game=$1
panel=$2
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME
work=$(mktemp -d)
# The window manager's own settings, as a new user has them.
XDG_CONFIG_HOME=$work/config
server=
manager=
docked=
running=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $docked ]] || kill "$docked"; [[ -z $manager ]] || kill "$manager"
      [[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# Starts a private X server of that size, kept as it is when its clients leave.
serve() {
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -noreset -screen 0 "${1}x24" 4>&1 >/dev/null 2>&1)
    server=$!
    read -r -t 10 number <&3 || fail "Xvfb did not start"
    export DISPLAY=:$number
}

# The numbers of a property of the root window, or of the window given as the second argument.
values() {
    local of=(-root)
    [[ -z ${2:-} ]] || of=(-id "$2")
    xprop "${of[@]}" "$1" 2>/dev/null | grep -o '[0-9-][0-9, -]*$' | tr -d ' ' | tr ',' ' ' || true
}

# Starts the game, and sets `window` and `frame` (x, y, width and height) to where it is once it is shown.
start() {
    XDG_DATA_HOME=$work "$game" 2>/dev/null &
    running=$!
    until window=$(xdotool search --onlyvisible --class tessk 2>/dev/null); do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    # A window manager may move it once more after showing it.
    sleep 1
    local info x y width height left=0 right=0 top=0 bottom=0
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    geometry="${width}x${height} at $x,$y"
    read -r left right top bottom <<<"$(values _NET_FRAME_EXTENTS "$window")" || true
    frame=($((x - ${left:-0})) $((y - ${top:-0})) $((width + ${left:-0} + ${right:-0}))
        $((height + ${top:-0} + ${bottom:-0})))
}

stop() {
    kill -TERM "$running"
    wait "$running" || fail "the game did not end cleanly"
    running=
}

# Without a window manager there is no frame. Screen, the area that the desktop leaves to windows (x, y, width,
# height), and the window's size and place.
while read -r screen area expected; do
    serve "$screen"
    xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$area"
    start
    [[ $geometry == "$expected" ]] || fail "on $screen with room $area: $geometry, not $expected"
    stop
    kill "$server"
    server=
done <<'END'
1920x1080 0,0,1920,1080 1280x720 at 320,180
1024x768 0,0,1024,768 1024x576 at 0,96
1366x768 0,0,1366,768 1280x720 at 43,24
1366x768 0,32,1366,736 1280x720 at 43,40
END

# With a window manager and a panel at the bottom of the screen, as tall as given: the frame must lie in the area left
# free, in the middle, and be as large as fits.
while read -r screen tall; do
    serve "$screen"
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    "$panel" "$tall" &
    docked=$!
    read -r _ screenHeight <<<"${screen/x/ }"
    for _ in $(seq 100); do
        read -r -a area <<<"$(values _NET_WORKAREA)"
        ((${#area[@]} < 4 || area[3] != screenHeight - tall)) || break
        sleep 0.1
    done
    ((area[3] == screenHeight - tall)) || fail "the window manager left no room for the panel"
    start
    said="on $screen with a panel of $tall: $geometry, framed at ${frame[*]} in the room ${area[*]:0:4}"
    read -r x y width height <<<"${frame[*]}"
    ((x >= area[0] && y >= area[1] && x + width <= area[0] + area[2] && y + height <= area[1] + area[3])) ||
        fail "the frame leaves the room: $said"
    inner=${geometry%% *}
    read -r innerWidth innerHeight <<<"${inner/x/ }"
    ((innerWidth * 9 - innerHeight * 16 <= 16 && innerHeight * 16 - innerWidth * 9 <= 16)) || fail "not 16:9: $said"
    [[ $inner == 1280x720 ]] || ((y == area[1] && height == area[3] || x == area[0] && width == area[2])) ||
        fail "smaller than fits: $said"
    left=$((x - area[0]))
    right=$((area[0] + area[2] - x - width))
    ((left - right <= 1 && right - left <= 1)) || fail "not in the middle: $said"
    stop
    kill "$docked" "$manager"
    docked=
    manager=
    kill "$server"
    server=
done <<'END'
1366x768 48
1024x768 48
1920x1080 48
END
