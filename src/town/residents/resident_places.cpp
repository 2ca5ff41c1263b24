/*
 * Hides the marks that lay out the neighbourhood, and shows or hides a house's ownership prompt as
 * the courier crosses its range.
 */
#include "town/residents/resident_places.h"

#include "core/text/texts.h"
#include "core/values.h"
#include "engine/scene/fields.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/plots/nhc_object.h"
#include "town/residents/residents.h"
#include "town/view/sprite_depth.h"

void GroundPatch::configure(Fields& fields) {
    // bounds and nhidlespot::create use the sprite unchecked, so a patch without one is refused
    // here.
    mysprite = object().get<SpriteRenderer>();
    if (!mysprite) fields.fail("needs a sprite");
}

void nhidlespot::NewRestAdjust() {
    hundredsToUnits(object());
}

void nhhomemarker::configure(Fields& fields) {
    fields.require("MyParent", MyParent);
    fields.read("detectrange", detectrange);
    MySprite = object().get<SpriteRenderer>();
}

void nhhomemarker::start() {
    if (MySprite) MySprite->setEnabled(false);
}

void nhhomemarker::update() {
    if (values.GameState != gamestate::maingame) return;
    const double dd = courier().distanceTo(object());
    // Acts only on a crossing. hasbeenclose starts true, so a courier who begins within range sees
    // no prompt until he has left and come back; at exactly detectrange nothing changes.
    if (hasbeenclose && dd > detectrange) {
        hasbeenclose = false;
        hidePrompt();
    } else if (!hasbeenclose && dd < detectrange) {
        hasbeenclose = true;
        const NHChar* resident = residentOf(*MyParent);
        showPrompt(resident ? texts().FindText("houseownership1", "%value", resident->displayname)
                            : texts().FindText("houseownership0"));
    }
}
