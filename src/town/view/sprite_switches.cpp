/*
 * Components that act on the picture beside them: one holds a sprite at a front order, the others
 * switch their picture off once, at creation.
 */
#include "town/view/sprite_switches.h"

#include "engine/render/tile_map.h"
#include "engine/scene/fields.h"

void forcespritefront::configure(Fields& fields) {
    if (!fields.read("MySprite", MySprite)) MySprite = object().get<SpriteRenderer>();
}

void forcespritefront::update() {
    constexpr int frontOrder = 10000;
    // Set again on every update, so an order given by something else, such as AutoSpriteSort, does
    // not last.
    if (MySprite) MySprite->setOrder(frontOrder);
}

void hideSprite::configure(Fields& fields) {
    if (!fields.read("mysprite", mysprite)) FindSprite();
}

void hideSprite::FindSprite() {
    mysprite = object().get<SpriteRenderer>();
}

void hideSprite::create() {
    if (mysprite) mysprite->setEnabled(false);
    setEnabled(false);
}

void hideMapCollider::create() {
    if (auto* map = object().get<TileMap>()) map->setEnabled(false);
}
