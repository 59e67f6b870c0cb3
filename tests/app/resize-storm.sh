#!/bin/bash
# Drags the game's window through storms of quick resizes, as a player dragging its corner does, on a bare display and
# under a window manager: the game must live through them without a word from the display, and then end when asked.
set -euo pipefail
game=$1
source "$(dirname "$0")/own-display.sh"

Storms=3
ResizesPerStorm=40
# The same sizes every run.
RANDOM=21

for desktop in bare managed; do
    where="on a $desktop display"
    open_display 1280x720 "$desktop"
    start_game --data-dir "$work/$desktop"
    sleep 1
    for storm in $(seq "$Storms"); do
        for _ in $(seq "$ResizesPerStorm"); do
            xdotool windowsize "$window" $((480 + RANDOM % 801)) $((270 + RANDOM % 451)) 2>/dev/null ||
                fail "the game's window went in storm $storm"
            sleep 0.05
        done
        sleep 0.5
        kill -0 "$running" 2>/dev/null || fail "the game ended in storm $storm"
    done
    end_game
    close_display
done
