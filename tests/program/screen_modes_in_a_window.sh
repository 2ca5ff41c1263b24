#!/usr/bin/env bash
# The settings list the modes that a real display offers, and full screen shows the chosen size filling the screen.
# Run as: SCRIPT PLAYTEST, which plays the game in a real window and answers for what it shows.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/real_window.sh"
command -v file >/dev/null || { echo "file isn't installed" && exit $skipped; }

mkfifo "$folder/commands" "$folder/answers"
"$program" --window --data-dir "$folder/data" <"$folder/commands" >"$folder/answers" 2>"$folder/log" &
started+=($!)
exec 3>"$folder/commands" 4<"$folder/answers"

# play COMMAND: fails unless the game answers that it did it.
play() {
    local answer
    echo "$1" >&3
    read -r answer <&4 || fail "no answer to: $1"
    [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}

# This display offers one mode, its own; the window's size stands beside it.
play 'until /focus/mmbuttonwidget "start"'
play 'key Down'
play 'key Z'
play 'expect /labels/Settings1/restext "1280x720 (60 Hz)"'
play 'key Left'
play 'expect /labels/Settings1/restext "1600x900 (60 Hz)"'
play 'key Left'
play 'expect /labels/Settings1/restext "1600x900 (60 Hz)"'
play 'key Right'
play 'key Right'
play 'expect /labels/Settings1/restext "1280x720 (60 Hz)"'

# Full screen at the window's size: the window covers the display, and the game is drawn at the size that was chosen.
play 'key Down'
play 'key Right'
play 'key Z'
await_window "full screen" $desktop
play 'expect /screen {"width":1280,"height":720,"fullScreen":true}'
play "shot $folder/full_screen.png"
[[ $(file -b "$folder/full_screen.png") == *"1600 x 900"* ]] || fail "the picture does not fill the screen"

# The pointer finds the picture's buttons where the screen shows them. In a window, the window takes the chosen size.
play 'click mainmenu settings'
play 'expect /focus/SettingsOptions "restitle"'
play 'key Left'
play 'key Down'
play 'key Right'
play 'key Z'
await_window "the display's own size in a window" $desktop
play 'expect /screen {"width":1600,"height":900,"fullScreen":false}'

exec 3>&-
