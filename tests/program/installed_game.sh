#!/usr/bin/env bash
# Installs the build that the program belongs to, and plays the installed game from the title to its first offer by real
# key presses. It goes by what a player could see: the screen, the terminal and the save file.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/real_window.sh"

cmake --install "$(dirname "$program")" --prefix "$folder/prefix" >/dev/null
program=$folder/prefix/games/dedezoda
cd /

picture_is_not() { [[ $(cksum <"$screen") != "$1" ]]; }

# The title never stands still, so its picture tells when frames have gone by, however slow the machine.
press_on_title() {
    for key; do
        xdotool key "$key"
        for _ in 1 2 3 4; do await "the next frame" picture_is_not "$(cksum <"$screen")"; done
    done
}

# saved_after TEXT KEY...
saved_after() { press "${@:2}" && grep -qF "$1" "$folder/data/DedezodaDuvuSave_0.txt"; }

launch
await "the window" window_is 1280x720
colours=$(od -An -tx4 -w4 "$screen" | sort -u | wc -l)
((colours > 100)) || fail "the title has only $colours colours"

# Start, and accept an empty name in the text field: the neighbourhood gets a name of its own.
press_on_title z Return
# From here on Z agrees to everything and turns every page, and C opens the order screen.
await "the end of the first-day scene" saved_after '"StoryLevel":1' z
# The next save comes when the courier sets off, and holds the answers to offers.
await "the first offer to be accepted" saved_after '"AcceptStat":[true' c z

kill "$game"
wait "$game" || fail "it did not quit cleanly"
echo "The installed game went from the title to its first order in $SECONDS s."
