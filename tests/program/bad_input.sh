#!/usr/bin/env bash
# Whatever keeps the program from starting is told in one line, and having no sound device is not such a thing.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null

# refuses WORDS COMMAND...
refuses() {
    local said status=0
    said=$(timeout 60 "${@:2}" --data-dir "$folder/data" 2>&1) || status=$?
    [[ $status == [12] && $said == "dedezoda: "*"$1"* && $said != *$'\n'* ]] ||
        fail "wanted one line with '$1', got status $status and: $said"
}

refuses "--fly" "$program" --fly
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program"

copy=$folder/dedezoda
cp "$program" "$copy"
refuses "assets" "$copy"

# damaged FILES WORDS: those assets are cut short, and the others are links to the real ones.
damaged() {
    rm -rf "$folder/assets"
    cp -rs "$(dirname "$program")/assets" "$folder/assets"
    for file in "$folder/assets/"$1; do
        head -c 100 "$file" >"$folder/short"
        mv "$folder/short" "$file"
    done
    refuses "$2" "$copy"
}
damaged scene.bin "damaged"
damaged sprites/index.txt "damaged"
damaged "sprites/*.png" "picture"
damaged "fonts/*.ttf" "damaged"
damaged text/generaltext.txt "damaged"
damaged audio/sounds/5.wav "5.wav"

# The wave writer without a file to write to is a driver that can't be opened.
ALSOFT_DRIVERS=wave launch
[[ $(head -n 1 "$folder/log") == *"no sound device"* ]] || fail "without a sound device it said: $(cat "$folder/log")"
