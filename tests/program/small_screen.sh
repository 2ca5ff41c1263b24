#!/usr/bin/env bash
# On a screen no larger than the game's usual window, all of the window, title bar and frame included, is on the
# screen: when it opens, and when it comes back from full screen. Run as: SCRIPT PROGRAM SCREEN, such as 1024x600.
desktop=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/real_window.sh"
for tool in xwininfo xprop; do
    command -v $tool >/dev/null || { echo "$tool isn't installed" && exit $skipped; }
done

game_window() { xdotool search --onlyvisible --name "Dedezoda Duvu" | head -n 1; }

# The window manager's frame: left, right, top and bottom.
frame_of() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$' | tr -d ','; }

# The window, frame included, within the screen, and no smaller than the game allows.
whole_window_on_screen() {
    local id x y width height left right top bottom
    id=$(game_window)
    read -r left right top bottom < <(frame_of "$id")
    read -r x y width height < <(xwininfo -id "$id" |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
    ((top > 0 && x - left >= 0 && y - top >= 0 && x + width + right <= ${desktop%x*} &&
        y + height + bottom <= ${desktop#*x} && width >= 640 && height >= 360))
}

launch
await "the whole window on the screen" whole_window_on_screen

press Down z Down Right z
await_window "full screen" $desktop
press z Down Right z
await "the whole window on the screen after full screen" whole_window_on_screen
