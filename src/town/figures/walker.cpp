/*
 * Reads a figure's look from the scene and draws it from the walk tables by CharId, facing and
 * frame, with animate moving the frame on as ticks gather.
 */
#include "town/figures/walker.h"

#include "core/animation/walk_tables.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"

void Walker::configure(Fields& fields) {
    fields.read("CharId", CharId);
    fields.read("AnimDirection", AnimDirection);
    fields.read("AnimationSpeed", AnimationSpeed);
    fields.read("footprint", ownFootprint.outline);
    if (!fields.read("MySprite", MySprite)) MySprite = object().get<SpriteRenderer>();
    if (!MySprite) fields.fail("needs a sprite renderer");
}

void Walker::check(ContentCheck& check) const {
    if (!CharId.empty()) walkTables().checkId(check, CharId);
}

void Walker::showFrame() {
    MySprite->setSprite(walkTables().sprite(CharId, AnimDirection, AnimationFrame));
}

void Walker::showStanding() {
    AnimationFrame = SpriteAnimationHolder::standing;
    showFrame();
}

bool Walker::animate(float ticks) {
    ACurrentDelay += ticks;
    if (ACurrentDelay < AnimationSpeed) return false;
    // Surplus ticks are dropped: at a speed of 30, 29 and then 2 more start again from 0.
    ACurrentDelay = 0;
    // Stays within 1 to lastFrame: if that is 4, then 4 leads back to 1.
    AnimationFrame = AnimationFrame % SpriteAnimationHolder::lastFrame + 1;
    showFrame();
    return true;
}
