/*
 * Runs a sprite sequence as a routine that PlayOnce starts and that hides the image when it ends.
 * `isplaying` is raised before the routine starts and lowered at its end, so a request in between
 * is dropped. An empty FrameList ends the routine without waiting a frame.
 */
#include "interface/effects/uianimation.h"

#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"

void uianimation::configure(Fields& fields) {
    fields.require("mysprite", mysprite);
    fields.require("FrameList", FrameList);
    fields.read("MaxDelay", MaxDelay);
}

void uianimation::check(ContentCheck& check) const {
    for (const std::string& frame : FrameList) Picture::expect(scene(), frame, check);
}

void uianimation::start() {
    // Takes the flag rather than plain false, so a PlayOnce that came before this call keeps its
    // image.
    mysprite->setEnabled(isplaying);
}

void uianimation::PlayOnce(Vec2 position, float scale) {
    if (std::exchange(isplaying, true)) return;
    object().setLocalScale({scale, scale});
    object().setLocalPosition(position);
    startRoutine(play());
}

Routine uianimation::play() {
    mysprite->setEnabled(true);
    float delay = 0;
    for (std::size_t cindex = 0; cindex < FrameList.size();) {
        delay += walkTick();
        if (delay >= MaxDelay) {
            delay = 0;
            // Leaves before the index, now one past the last sprite, is used below.
            if (++cindex == FrameList.size()) break;
        }
        mysprite->setSprite(FrameList[cindex]);
        co_await endOfFrame();
    }
    isplaying = false;
    mysprite->setEnabled(false);
}
