#!/bin/bash
# Installs the build into a scratch prefix that is also the XDG data folder's parent, as ~/.local is, and checks that the
# game's own files and the save keep apart: the menu's entry is valid and starts the game, and deleting the save
# folder to start anew leaves a game that still starts.
set -euo pipefail
build=$1
export SDL_AUDIODRIVER=dummy
prefix=$(mktemp -d)
export XDG_DATA_HOME=$prefix/share
save=$XDG_DATA_HOME/tessk
server=
running=
finish() {
    [[ -z $running ]] || kill -KILL "$running" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$prefix"
}
trap finish EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# Starts the game as the menu would, and waits for its window and its first saved settings.
start() {
    local command
    command=$(sed -n 's/^Exec=//p' "$entry")
    eval "exec $command" 2>"$prefix/log" &
    running=$!
    local tries=0
    until xdotool search --class "$(sed -n 's/^StartupWMClass=//p' "$entry")" >/dev/null 2>&1 &&
        grep -qs '</Preferences>' "$save/Preferences.xml"; do
        kill -0 "$running" 2>/dev/null || fail "the game ended by itself: $(cat "$prefix/log")"
        ((++tries < 600)) || fail "the game did not start within a minute: $(cat "$prefix/log")"
        sleep 0.1
    done
    kill -TERM "$running"
    wait "$running" || fail "the game did not end cleanly"
    running=
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/tessk.desktop
desktop-file-validate "$entry" || fail "the menu's entry is not valid"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the menu's icon $icon is not installed"
[[ ! -e $save ]] || fail "the install wrote into the save folder: $(ls "$save")"

exec 3< <(Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x720x24 4>&1 >/dev/null 2>&1)
server=$!
read -r -t 10 number <&3 || fail "Xvfb did not start"
export DISPLAY=:$number

start
[[ -f $save/Preferences.xml ]] || fail "the game saved nowhere in $save"
[[ $(stat -c %a "$save") == 700 ]] || fail "the save folder is open to others: $(stat -c %a "$save")"
rm -rf "$save"
start
