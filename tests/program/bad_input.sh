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

# Each makes a harmed copy of a file, or none. A scrambled one keeps its size, so only its own reader can tell.
lose() { :; }
cut_short() { head -c "$(($(stat -c %s "$1") / 2))" "$1" >"$2"; }
scramble() { tr '\0-\377' '\200-\377\0-\177' <"$1" >"$2"; }

assets=$(realpath "$(dirname "$program")/assets")

# harmed HOW ASSET WORDS: all the other assets are links to the real ones.
harmed() {
    rm -rf "$folder/assets"
    cp -rs "$assets" "$folder/assets"
    rm "$folder/assets/$2"
    "$1" "$assets/$2" "$folder/assets/$2"
    refuses "$3" "$copy"
}

title_page=sprites/$(awk '$1 == "@" { page = $2 } $1 == "title_town" { print page }' "$assets/sprites/index.txt")
for asset in assets.txt scene.bin sprites/index.txt "$title_page" fonts/Quicksand-Bold.ttf text/generaltext.txt \
    audio/sounds/5.ogg audio/music/12.ogg; do
    harmed lose "$asset" "$asset"
    harmed cut_short "$asset" "$asset"
    harmed scramble "$asset" damaged
done

# Damage that keeps the size of a file read long after launch, such as a car's picture, a sound or a tune, is found at
# launch.
zero_start() { { head -c 16 /dev/zero && tail -c +17 "$1"; } >"$2"; }
car_page=sprites/$(awk '$1 == "@" && $2 ~ /^cars-/ { print $2; exit }' "$assets/sprites/index.txt")
for asset in assets.txt scene.bin "$car_page" audio/sounds/40.ogg audio/music/12.ogg; do
    harmed zero_start "$asset" "$asset is damaged"
done

# The wave writer without a file to write to is a driver that can't be opened.
ALSOFT_DRIVERS=wave launch
[[ $(head -n 1 "$folder/log") == *"no sound device"* ]] || fail "without a sound device it said: $(cat "$folder/log")"
