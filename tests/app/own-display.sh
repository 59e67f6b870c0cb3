# For the tests that run the game on a display of their own, bare or under a window manager. Sourced, after `game` is
# set; everything is ended and removed when the test does.
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
log=$work/log
server=
manager=
running=
window=
# Said with each failure, such as "on a bare display".
where=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $manager ]] || kill "$manager"; [[ -z $server ]] || kill -KILL "$server"
    rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1${where:+ $where}" >&2
    [[ ! -f $log ]] || cat "$log" >&2
    exit 1
}

# Starts a display of the given size, "bare" or "managed" by a window manager; the Xvfb options that follow are its own.
open_display() {
    local size=$1 desktop=$2 number
    shift 2
    # The server picks a free display and tells its number.
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp "$@" -screen 0 "${size}x24" 4>&1 >/dev/null 2>&1)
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
}

close_display() {
    if [[ -n $manager ]]; then
        kill "$manager"
        manager=
    fi
    kill -KILL "$server"
    server=
}

# Starts the game with these arguments, and waits for its window to be shown.
start_game() {
    "$game" "$@" 2>"$log" &
    running=$!
    until window=$(xdotool search --onlyvisible --class tessk 2>/dev/null); do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
}

# Waits that many seconds at most for the game to end, and sets `status` to its exit status.
wait_end() {
    local seconds=$1 why=$2
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$running" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$running" 2>/dev/null && fail "the game still runs $seconds s after $why"
    status=0
    wait "$running" || status=$?
    running=
}

# Asks the game to end, as the desktop does when the player's session ends, and checks that it ended cleanly.
end_game() {
    ! grep -q 'X Error' "$log" || fail "the display refused a request"
    kill -TERM "$running"
    wait_end 5 "it was asked to end"
    ((status == 0)) || fail "the game did not end cleanly"
}
