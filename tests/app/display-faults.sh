#!/bin/bash
# A display that misbehaves under the running game: another program destroys the game's window, so that the display
# refuses the game's next requests; and the display stops answering, and the game is asked to end. Each time the game
# must end within seconds, with a status of failure, and leave its data folder free and its preferences whole. And a
# display that refuses to set up OpenGL for the window: drawing by OpenGL, the game must say so in its box; drawing on
# the CPU, it needs none and plays.
set -euo pipefail
game=$1
source "$(dirname "$0")/own-display.sh"
folder=$work/tessk

# Starts the game on a display of its own, and waits until it has shown its window and written its preferences.
start() {
    open_display 1280x720 bare
    rm -f "$folder/Preferences.xml"
    start_game --data-dir "$folder"
    until grep -qs '</Preferences>' "$folder/Preferences.xml"; do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    sleep 0.5
}

# The game must be gone within that many seconds, having failed, and have left its files as they should be.
ends_within() {
    local seconds=$1 why=$2
    wait_end "$seconds" "$why"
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
close_display

start
kill -STOP "$server"
sleep 1
kill -TERM "$running"
ends_within 8 "SIGTERM while its display did not answer"
close_display

# Without the drivers, the display refuses the request that makes OpenGL's context, while the window is being made.
# Drawn on the CPU, the game needs no OpenGL: it is asked for.
open_display 1280x720 bare
export LIBGL_DRIVERS_PATH=$work/no-drivers TESSK_DRAWING=opengl
start_game --data-dir "$folder"
unset LIBGL_DRIVERS_PATH TESSK_DRAWING
sleep 0.5
kill -0 "$running" 2>/dev/null || fail "the box did not stay"
grep -q 'OpenGL is not available' "$log" || fail "the game did not say why it cannot open its window"
! grep -q 'X Error' "$log" || fail "the game ended in the display library's own handler"
kill -TERM "$running"
wait_end 5 "its box was asked to close"
close_display

export LIBGL_DRIVERS_PATH=$work/no-drivers TESSK_DRAWING=soft
start
unset LIBGL_DRIVERS_PATH TESSK_DRAWING
end_game
close_display
