/*
 * Reads a plot object's settings and hides or restores its pieces where objects overlap.
 * FindSprites gathers the pieces at creation, and sorting, clearing and restoring all work on that
 * list. Clearing only ever hides, so a caller that wants a fresh result runs
 * ImportantObjectsOverlapReset first.
 */
#include "town/plots/nhc_object.h"

#include "core/text/texts.h"
#include "engine/scene/fields.h"
#include "town/residents/resident_places.h"
#include "town/view/sprite_depth.h"

void NHCObject::configure(Fields& fields) {
    if (!fields.read("InternalName", InternalName)) InternalName = object().name();
    // InternalName must be settled by now, as it is the fallback.
    if (!fields.read("DisplayName", DisplayName)) DisplayName = InternalName;
    fields.read("MainTag", MainTag);
    fields.read("BuyCost", BuyCost);
    fields.read("MustFaceRoad", MustFaceRoad);
    fields.read("icon", icon);
    fields.read("ImportantObject", ImportantObject);
    fields.read("MyHomeMarker", MyHomeMarker);
}

void NHCObject::check(ContentCheck& check) const {
    texts().checkKey(check, DisplayName);
}

void NHCObject::FindSprites() {
    // Inactive pieces are included, so that one which starts switched off can still be sorted and
    // switched on.
    AllMySprites = handlesTo(object().collectEvenInactive<AutoSpriteSort>());
}

void NHCObject::SortNow() {
    for (AutoSpriteSort* piece : AllMySprites) piece->SortNow();
}

void NHCObject::ImportantObjectCheck(NHCObject& source) const {
    for (const SpriteRenderer* important : ImportantObject) {
        for (const AutoSpriteSort* piece : source.AllMySprites)
            if (piece->MySprite && important->bounds().overlaps(piece->MySprite->bounds()))
                piece->object().setActive(false);
    }
}

void NHCObject::ImportantObjectsOverlapReset() {
    for (const AutoSpriteSort* piece : AllMySprites) piece->object().setActive(true);
}

void mailboxopen::configure(Fields& fields) {
    fields.read("MailOpen", MailOpen);
    fields.read("MailClosed", MailClosed);
}
