#!/usr/bin/env bash
# Full screen and volume take effect in a real window, by real key presses, and hold at the next launch.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/real_window.sh"

# What would reach the speakers goes to a file.
export ALSOFT_CONF=$folder/sound.conf
cat >"$ALSOFT_CONF" <<CONF
drivers = wave
sample-type = int16
dither = false
[wave]
file = $folder/heard.wav
CONF

# Of about the last second.
is_heard() { (($(tail -c 200000 "$folder/heard.wav" | tr -d '\0' | wc -c) > 0)); }
is_silent() { ! is_heard; }

launch
await_window "the first size" 1280x720
await "the title music" is_heard

press Down z Down Right z
await_window "full screen" $desktop
press z Down Right z
await_window "the window as it was" 1280x720

press z Down Right Down
xdotool keydown Left
await "the music to be turned down" is_silent
xdotool keyup Left
press x
await "the music to come back after cancelling" is_heard

press z Down Right Down
xdotool keydown Left
await "the music to be turned down" is_silent
xdotool keyup Left
press z
await_window "full screen" $desktop

kill $game
wait $game || fail "it did not quit cleanly"
launch
await_window "full screen from the start" $desktop
await "no music from the start" is_silent
moving_is_heard() { press Down && is_heard; }
await "the effects, which have a level of their own" moving_is_heard
