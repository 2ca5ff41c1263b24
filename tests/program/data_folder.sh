#!/usr/bin/env bash
# One copy of the game at a time may use a data folder, and a copy that was killed doesn't keep the next one out. With
# no home folder the game says where it saves.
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
