#!/usr/bin/env bash
# One copy of the game at a time may use a data folder, whatever is done to the files in it, and a copy that was killed
# doesn't keep the next one out. With no home folder the game says where it saves, and an empty or relative
# XDG_DATA_HOME counts as none.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null

launch
first=$game
status=0
said=$(timeout 60 "$program" --data-dir "$folder/data" 2>&1) || status=$?
[[ $status != 0 && $status != 124 && $said == "dedezoda: another copy"*"$folder/data" && $said != *$'\n'* ]] ||
    fail "a second copy on the folder ended with status $status and said: $said"
kill -0 "$first" || fail "the first copy ended when the second started"

kill -KILL "$first"
{ wait "$first"; } 2>/dev/null || true
launch

# refused AFTER [FOLDER]: a second copy on the folder says so in one line, naming the folder whole.
refused() {
    local data=${2:-$folder/data} said status=0
    said=$(timeout 60 "$program" --data-dir "$data" 2>&1) || status=$?
    [[ $status == 1 && $said == "dedezoda: another copy"* && $said != *$'\n'* ]] ||
        fail "after $1 a second copy ended with status $status and said: $said"
    [[ $said == *"${data//$'\n'/\\n}" ]] || fail "the folder isn't named whole in: $said"
}

rm -f "$folder/data/.lock"
refused "the lock file was deleted"
touch "$folder/data/.lock"
refused "a lock file was put in"
find "$folder/data" -mindepth 1 -delete
refused "every file was deleted"
mv "$folder/data" "$folder/away" && mv "$folder/away" "$folder/data"
refused "the folder was moved away and back"

# relaunch: the first copy again, on a folder laid out by the commands before.
relaunch() {
    kill "$game" && wait "$game" || true
    rm -rf "$folder/data"
    mkdir "$folder/data"
    "$@"
    launch
}
if command -v python3 >/dev/null; then
    relaunch python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$folder/data/.lock"
    refused "the first copy found a socket for its lock file"
fi
relaunch eval 'touch "$folder/data/.lock" && chmod 000 "$folder/data/.lock"'
refused "the first copy found a lock file nobody may open"

two_lines=$folder/two$'\n'lines
"$program" --data-dir "$two_lines" >"$folder/two.log" 2>&1 &
started+=($!)
await "the title page in a folder of two lines" grep -q "API A" "$folder/two.log"
refused "a first copy in a folder of two lines" "$two_lines"

# homeless ENVIRONMENT...: the game started without a home folder, from a folder of its own.
homeless() {
    local here=$folder/here$#
    mkdir -p "$here"
    env -C "$here" -u HOME -u XDG_DATA_HOME "$@" "$(realpath "$program")" >"$here.log" 2>&1 &
    started+=($!)
    await "the title page without a home" grep -q "API A" "$here.log"
    grep -qF "saves and settings go in $here" "$here.log" || fail "it didn't say where it saves: $(cat "$here.log")"
    [[ -s $here/Settings.txt ]] || fail "the settings aren't in $here"
}

homeless
touch "$folder/a-file"
homeless XDG_DATA_HOME="$folder/a-file/data"

# data_home VALUE: with a home folder and that XDG_DATA_HOME, the saves go under the home folder.
data_home() {
    local here=$folder/from$#$RANDOM home=$folder/home$RANDOM
    mkdir -p "$here" "$home"
    env -C "$here" HOME="$home" XDG_DATA_HOME="$1" "$(realpath "$program")" >"$here.log" 2>&1 &
    started+=($!)
    await "the title page with XDG_DATA_HOME '$1'" grep -q "API A" "$here.log"
    [[ -s $home/.local/share/dedezoda/Settings.txt ]] ||
        fail "with XDG_DATA_HOME '$1' the settings aren't under the home folder: $(cat "$here.log")"
    [[ -z $(ls -A "$here") ]] || fail "with XDG_DATA_HOME '$1' it wrote where it was started: $(ls -A "$here")"
}

data_home ""
data_home "relative/data"
