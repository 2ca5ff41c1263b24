# A display of the test's own, with a window manager, and a keyboard to press keys on. Sourced after common.sh.

skipped=77
for tool in Xvfb openbox xdotool; do
    command -v $tool >/dev/null || { echo "$tool isn't installed" && exit $skipped; }
done

desktop=${desktop:-1600x900}
Xvfb -displayfd 3 -screen 0 ${desktop}x24 -fbdir "$folder" 3>"$folder/display" 2>/dev/null &
started+=($!)
await "the display" test -s "$folder/display"
export DISPLAY=:$(cat "$folder/display")
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

HOME=$folder openbox --startup "touch $folder/managed" >/dev/null 2>&1 &
started+=($!)
await "the window manager" test -e "$folder/managed"

# Slowly enough for each key to have a frame of its own.
press() {
    for key; do xdotool keydown "$key" sleep 0.15 keyup "$key" sleep 0.15; done
}

# The pixels of the whole display.
screen=$folder/Xvfb_screen0

window_is() {
    xdotool search --onlyvisible --name "Dedezoda Duvu" getwindowgeometry | grep -q "Geometry: $1\$"
}

# await_window WHAT SIZE. The game stands still for a moment when its window changes, and would take the keys of that
# moment all in one frame.
await_window() {
    await "$1" window_is "$2"
    sleep 1.5
}
