#!/bin/bash
# Starts the game in full screen on a bare display and under a window manager, and switches with F11 out of full screen
# and back: in full screen the window must cover the screen, with the game drawn to its corners, and out of it the
# window must be back at its first size.
set -euo pipefail
game=$1
source "$(dirname "$0")/own-display.sh"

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
    fail "the window is $geometry, not $wanted, or does not show the whole game"
}

for desktop in bare managed; do
    where="on a $desktop display"
    # The screen's pixels are in this folder.
    mkdir "$work/$desktop-screen"
    open_display 1920x1080 "$desktop" -fbdir "$work/$desktop-screen"
    start_game --data-dir "$work/$desktop" --fullscreen
    expect "Position: 0,0 (screen: 0) Geometry: 1920x1080"
    xdotool key --window "$window" F11
    expect "Geometry: 1280x720"
    xdotool key --window "$window" F11
    expect "Position: 0,0 (screen: 0) Geometry: 1920x1080"
    end_game
    close_display
done
