#!/bin/bash
# Takes the display away from under the running game, several times: each time the game must end within a few seconds,
# leave its data folder free for the next start, and leave the player's save as whole as it was.
set -euo pipefail
game=$1
drive=$2
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
folder=$work/tessk
log=$work/log
server=
running=
trap '[[ -z $running ]] || kill -KILL "$running"; [[ -z $server ]] || kill "$server"; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

# A display's socket, by its inode and the time it was made, to know it again once its server is gone.
socket_of() {
    stat -c "%i %.9Z" "/tmp/.X11-unix/X$1" 2>/dev/null || true
}

# A server killed outright leaves its socket, and its lock if it made one, behind: they go, unless another server has
# taken the number since. Arguments: the display's number, the server's process and its socket.
forget_display() {
    wait "$2" 2>/dev/null || true
    if [[ -n $3 && $(socket_of "$1") == "$3" ]]; then
        rm -f "/tmp/.X11-unix/X$1"
    fi
    if [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock") == "$2" ]]; then
        rm -f "/tmp/.X$1-lock"
    fi
}

# The number of the player's records that a login brings.
records() {
    echo login | "$drive" --data-dir "$folder" 2>/dev/null | grep -o '"[0-9a-f]\{8\}-[0-9a-f-]\{27\}"' | wc -l
}

echo veteran | "$drive" --data-dir "$folder" >/dev/null 2>&1 || fail "no player was made"
before=$(records)
((before > 1)) || fail "the new player has no records"

for settle in 0 0.3 0.6 1 1.5 2; do
    # The server picks a free display and tells its number.
    exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x720x24 4>&1 >/dev/null 2>&1)
    server=$!
    read -r -t 10 number <&3 || fail "Xvfb did not start"
    socket=$(socket_of "$number")
    rm -f "$folder/Preferences.xml"
    DISPLAY=:$number "$game" --data-dir "$folder" 2>"$log" &
    running=$!
    until grep -qs '</Preferences>' "$folder/Preferences.xml"; do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself"
        sleep 0.1
    done
    sleep "$settle"
    kill -KILL "$server"
    forget_display "$number" "$server" "$socket"
    server=
    for _ in $(seq 50); do
        kill -0 "$running" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$running" 2>/dev/null; then
        fail "the game still runs 5 s after its display went"
    fi
    wait "$running" || true
    running=
    flock -n "$folder" true || fail "the data folder is still held"
    grep -q 'display has gone' "$log" || fail "the game did not say why it ended"
    [[ $(records) == "$before" ]] || fail "the save lost records"
done
