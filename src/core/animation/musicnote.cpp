/*
 * Steps a sprite through its pictures by elapsed walk ticks, with two timers that take turns: one
 * counts up to the next picture while the sprite shows, the other counts down the pause while it
 * is hidden.
 */
#include "core/animation/musicnote.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"

namespace {
constexpr float shortestPause = 0.01F;
} // namespace

void musicnote::configure(Fields& fields) {
    if (!fields.read("MySprite", MySprite)) MySprite = object().get<SpriteRenderer>();
    fields.require("NoteCycle", NoteCycle);
    fields.read("MaxDelay", MaxDelay);
    fields.read("DelayAfterLoop", DelayAfterLoop);
    if (!MySprite || NoteCycle.empty()) fields.fail("needs a sprite renderer and at least one picture");
}

void musicnote::update() {
    const float ticks = walkTick();
    if (MySprite->isEnabled()) {
        delay += ticks;
        if (delay >= MaxDelay) showNext();
    }
    // The pause starts at zero, not below, so the first update with time in it ends it and shows
    // the first picture.
    if (currentdal < 0) return;
    currentdal -= ticks;
    if (currentdal > 0) return;
    cindex = 0;
    MySprite->setEnabled(true);
    MySprite->setSprite(NoteCycle.front());
}

void musicnote::showNext() {
    delay = 0;
    cindex = (cindex + 1) % NoteCycle.size();
    MySprite->setSprite(NoteCycle[cindex]);
    if (cindex == 0 && DelayAfterLoop > shortestPause) {
        MySprite->setEnabled(false);
        currentdal = DelayAfterLoop;
    }
}
