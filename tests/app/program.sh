#!/bin/bash
# Starts the program given as the argument on the current display, and checks how it starts, refuses and ends.
set -euo pipefail
game=$1
export XDG_DATA_HOME SDL_AUDIODRIVER=dummy
XDG_DATA_HOME=$(mktemp -d)
folder=$XDG_DATA_HOME/tessk
log=$XDG_DATA_HOME/log
running=
trap '[[ -z $running ]] || kill "$running"; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "FAILED: $1" >&2
    cat "$log" >&2
    exit 1
}

# Waits up to so many tenths of a second for the process to end; if it does not, kills it and answers false.
ends_within() {
    for _ in $(seq "$1"); do
        kill -0 "$2" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$2"
    return 1
}

# The command must fail, in one line that has the given words, which is left in `said`. With --box, it must say so in a
# box on the display as well, and end when the box is closed as a player would.
refuses() {
    local box= boxed=
    if [[ $1 == --box ]]; then
        boxed=1
        box=$(xdotool search --onlyvisible --class tessk 2>/dev/null || true)
        shift
    fi
    local words=$1 refusing shown pressed=
    shift
    "$@" >"$XDG_DATA_HOME/said" 2>&1 &
    refusing=$!
    if [[ -n $boxed ]]; then
        # xdotool fails on a window that goes while it works: one that closes as the key reaches it, or one of the
        # program's own that comes and goes as it starts. It is looked for again until the program ends.
        for _ in $(seq 100); do
            shown=$(xdotool search --onlyvisible --class tessk 2>/dev/null | grep -vx "$box" | head -1 || true)
            if [[ -n $shown ]]; then
                pressed=1
                ! xdotool mousemove --window "$shown" 20 20 key Return 2>/dev/null || break
            fi
            if ! kill -0 "$refusing" 2>/dev/null; then
                [[ -n $pressed ]] || fail "no box said: $(cat "$XDG_DATA_HOME/said")"
                break
            fi
            sleep 0.1
        done
        [[ -n $pressed ]] || fail "no box was shown"
        ends_within 100 "$refusing" || fail "it did not end when its box was closed: $(cat "$XDG_DATA_HOME/said")"
    fi
    if wait "$refusing"; then
        fail "the command did not fail"
    fi
    said=$(cat "$XDG_DATA_HOME/said")
    if [[ $said != *"$words"* || $said == *$'\n'* ]]; then
        fail "expected one line about '$words', but got: $said"
    fi
}

touch "$log"
"$game" --version | grep -q '^tessk [0-9]' || fail "no version"
if "$game" --no-such-option 2>/dev/null; then
    fail "an unknown option was taken"
fi
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
refuses "OpenGL" env SDL_VIDEODRIVER=dummy "$game"
[[ $(stat -c %a "$folder") == 700 ]] || fail "others can read the data folder"
mkdir "$XDG_DATA_HOME/garbled"
echo '{"OnlineMode":' >"$XDG_DATA_HOME/garbled/ClientConfig.json"
mkdir "$XDG_DATA_HOME/piped"
mkfifo "$XDG_DATA_HOME/piped/ClientConfig.json"
for streaming in "$XDG_DATA_HOME/nowhere" "$XDG_DATA_HOME/garbled" "$XDG_DATA_HOME/piped"; do
    refuses --box "ClientConfig.json" timeout 20 "$game" --streaming-dir "$streaming"
    [[ $(grep -o "$streaming/ClientConfig.json" <<<"$said" | wc -l) == 1 ]] || fail "not once: $said"
done

# Fonts as they are, less any that has Chinese characters: the game says which font to install, and how.
cat >"$XDG_DATA_HOME/no-chinese.conf" <<'END'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
      <pattern><patelt name="lang"><string>zh-tw</string></patelt></pattern>
      <pattern><patelt name="lang"><string>ja</string></patelt></pattern>
      <pattern><patelt name="lang"><string>ko</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
END
refuses --box "LXGW WenKai" env FONTCONFIG_FILE="$XDG_DATA_HOME/no-chinese.conf" "$game"
[[ $said == *"sudo apt-get install fonts-lxgw-wenkai" ]] || fail "no command to install the font: $said"

# Starts the game, and waits until it runs: the first scene sets a preference, so a whole file shows it.
start() {
    "$game" "$@" 2>"$log" &
    running=$!
    for _ in $(seq 600); do
        [[ -f $folder/Preferences.xml ]] && grep -qs '</Preferences>' "$folder/Preferences.xml" && return
        kill -0 "$running" || fail "the game ended by itself"
        sleep 0.1
    done
    fail "the game did not start within a minute"
}

# Ends the game with the signal, which it must take as a request to quit at once.
stop() {
    kill -"$1" "$running"
    ends_within 300 "$running" || fail "SIG$1 did not end the game within 30 seconds"
    wait "$running" || fail "SIG$1 did not end the game cleanly"
    running=
    if grep -q ' error: ' "$log"; then
        fail "the game logged an error"
    fi
}

for signal in TERM INT HUP; do
    rm -f "$folder"/Preferences.xml*
    echo '<Preferences><Int' >"$folder/Preferences.xml"
    start
    [[ -f $folder/Preferences.xml.damaged ]] || fail "the damaged preferences were not kept"
    [[ $(xdotool search --class tessk getwindowgeometry) == *1280x720* ]] || fail "no window of 1280x720"
    refuses --box "already running" "$game"
    stop "$signal"
done

# A pipe in place of the preferences or of their temporary file is taken away, never waited on.
for pipe in Preferences.xml Preferences.xml.tmp; do
    rm -f "$folder"/Preferences.xml*
    mkfifo "$folder/$pipe"
    start
    stop TERM
    [[ -f $folder/Preferences.xml ]] || fail "no preferences were written in place of the pipe $pipe"
done

# Pipes in place of the pictures and the movie beside the client configuration are passed over for the game's own.
odd=$XDG_DATA_HOME/odd
mkdir "$odd"
cp "$(dirname "$0")/../../streaming/ClientConfig.json" "$odd"
mkfifo "$odd/loginbg.jpg" "$odd/brelkin.mp4"
rm -f "$folder"/Preferences.xml*
start --streaming-dir "$odd"
sleep 4  # The movie begins after the logo.
stop TERM

# Killed outright, the game leaves its folder to the next start.
rm -f "$folder"/Preferences.xml
start
kill -KILL "$running"
if wait "$running"; then
    fail "SIGKILL did not end the game"
fi
rm -f "$folder"/Preferences.xml
start
stop TERM

# A folder named by --data-dir is left as it is, and the game's own files in it are its player's alone.
named=$XDG_DATA_HOME/named
mkdir -m 755 "$named"
"$game" --data-dir "$named" 2>"$log" &
running=$!
until grep -qs '</Preferences>' "$named/Preferences.xml"; do
    kill -0 "$running" || fail "the game ended by itself"
    sleep 0.1
done
stop TERM
[[ $(stat -c %a "$named") == 755 ]] || fail "the named folder was changed"
[[ $(stat -c %a "$named/Preferences.xml") == 600 ]] || fail "others can read the preferences"
