/*
 * Runs a single plot: its signs, its prompt and the objects in its four slots. UpdateStatus copies
 * ownership from the save into HasBeenPurchased, and that flag decides which sign counts and
 * whether prompts go to LandSale or BuildMode. One prompt serves all plots, so update claims it
 * only while it is free. The slots, the save record and the PlotSlot order are tied together by
 * objectIn and recordedId.
 */
#include "town/plots/forsalesign.h"

#include "core/maingame.h"
#include "core/util/lists.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/figures/mc_move.h"
#include "town/plots/build_mode.h"
#include "town/plots/land_sale.h"
#include "town/plots/plots.h"

namespace {

constexpr Vec2 mailboxPlace{-31, -32};

bool isShown(const NHCObject* standing) {
    return standing && standing->object().isActive();
}

// Either may be missing.
void clearAway(const NHCObject* important, NHCObject* lesser) {
    if (important && lesser) important->ImportantObjectCheck(*lesser);
}

} // namespace

PlotSlot slotFor(NHCOTagOne kind) {
    switch (kind) {
    case NHCOTagOne::forest:
    case NHCOTagOne::fields: return PlotSlot::Nature;
    case NHCOTagOne::fences: return PlotSlot::Fence;
    case NHCOTagOne::mailbox: return PlotSlot::Mailbox;
    // Houses, businesses and the kinds without a slot of their own share the main slot.
    default: return PlotSlot::Main;
    }
}

std::string& recordedId(NHObjectSave& record, PlotSlot slot) {
    // The order must follow PlotSlot, as the slot's value is the index: Mailbox is 2 and gives
    // mailboxid. The result refers into the record, so assigning to it changes the save.
    const std::array ids{&record.natureobject, &record.fenceobjectid, &record.mailboxid, &record.mainobjectid};
    return *ids[static_cast<int>(slot)];
}

Handle<NHCObject>& forsalesign::objectIn(PlotSlot slot) {
    // The same order as in recordedId, or an object would be held in one slot and recorded in
    // another.
    const std::array held{&NatureObject, &MyNHFence, &MyMailBox, &MyCurrentNHObject};
    return *held[static_cast<int>(slot)];
}

void forsalesign::configure(Fields& fields) {
    fields.require("UniqueLandID", UniqueLandID);
    fields.read("detectrange", detectrange);
    fields.read("AlwaysActive", AlwaysActive);
    fields.read("FacesRoad", FacesRoad);
    fields.require("MySaleSign", MySaleSign);
    fields.require("ConSign", ConSign);
    fields.require("SignBox", SignBox);
    if (!fields.read("mysp", mysp)) mysp = object().get<SpriteRenderer>();
}

void forsalesign::create() {
    plots().NHZones.emplace_back(this);
}

void forsalesign::start() {
    if (mysp) mysp->setEnabled(false);
}

const Object& forsalesign::sign() const {
    return HasBeenPurchased ? ConSign->object() : object();
}

void forsalesign::UpdateStatus() {
    // This is a copy, so it is stale after LandSectionsOwned changes until this runs again.
    HasBeenPurchased = contains(save().LandSectionsOwned, UniqueLandID);
    MySaleSign->setEnabled(!HasBeenPurchased);
    SignBox->setEnabled(!HasBeenPurchased);
}

void forsalesign::CEnableCustum(bool on) {
    // Switching on has no effect for a plot that is not owned.
    ConSign->setEnabled(on && HasBeenPurchased);
}

void forsalesign::HideObjects(bool isshown) {
    // Despite the method's name, true shows the objects and false hides them.
    isactive = isshown;
    for (const PlotSlot slot : allPlotSlots)
        if (const NHCObject* standing = objectIn(slot)) standing->object().setActive(isshown);
}

void forsalesign::update() {
    if ((!isactive && !AlwaysActive) || values.GameState != gamestate::maingame) return;
    if (HasBeenPurchased && !buildMode().CNHModeActive) return;
    // Measured from the sign that counts now, and inclusive: with a detectrange of 25, a distance
    // of 25 is in range.
    const bool inRange = courier().distanceTo(sign()) <= detectrange;
    // While any prompt is up, no plot claims another. The plot that holds it then either keeps it
    // offered or, out of range, takes it down.
    if (inRange && !game().buylandclose)
        HasBeenPurchased ? buildMode().NHCustumApproach(*this) : landSale().BuyLandApproach(*this);
    else if (isPrompting())
        inRange ? plots().keepInteractionOffered() : takePromptDown();
}

// Or the prompt would follow the courier into the next area, where nothing could take it down.
void forsalesign::onDisable() {
    if (isPrompting()) takePromptDown();
}

bool forsalesign::isPrompting() const {
    // The flag says that some plot's prompt is up, and the pointer says whose.
    return game().buylandclose && plots().landsaleactive == this;
}

void forsalesign::takePromptDown() {
    HasBeenPurchased ? buildMode().NHCustumLeave() : landSale().BuyLandLeave();
}

void forsalesign::OverlapCheck(NHCObject* othertestobject) {
    // Everything is switched on again first. Otherwise pieces cleared for an earlier preview or
    // building would stay hidden after it had gone.
    for (NHCObject* lesser : {NatureObject.get(), MyNHFence.get()})
        if (isShown(lesser)) lesser->ImportantObjectsOverlapReset();
    if (isShown(MyCurrentNHObject)) {
        clearAway(MyCurrentNHObject, NatureObject);
        clearAway(MyCurrentNHObject, MyNHFence);
    }
    // A mailbox clears plants but leaves fences whole.
    if (isShown(MyMailBox)) clearAway(MyMailBox, NatureObject);
    if (othertestobject) makeRoomFor(*othertestobject);
}

void forsalesign::makeRoomFor(NHCObject& preview) {
    // Buildings win over plants and fences, and a mailbox over plants. A preview can also be the
    // one to give way: a fence yields to the main object, and plants yield to the mailbox too.
    if (preview.isBuilding() || preview.MainTag == NHCOTagOne::mailbox) clearAway(&preview, NatureObject);
    if (preview.isBuilding()) clearAway(&preview, MyNHFence);
    if (preview.isPlanting() || preview.MainTag == NHCOTagOne::fences) clearAway(MyCurrentNHObject, &preview);
    if (preview.isPlanting()) clearAway(MyMailBox, &preview);
}

NHCObject& forsalesign::setUp(const Template& entry, PlotSlot slot) {
    // Only the mailbox stands off the plot's position: for a plot at (100, 200) it stands at (69,
    // 168).
    const Vec2 place = object().position() + (slot == PlotSlot::Mailbox ? mailboxPlace : Vec2{});
    NHCObject& copy = *scene().instantiate(entry, place, &object()).get<NHCObject>();
    copy.SortNow();
    return copy;
}

void forsalesign::replace(PlotSlot slot, NHCObject* newcomer) {
    // The old object goes before the handle is overwritten, as the slot is how the plot reaches
    // it.
    if (const NHCObject* old = objectIn(slot)) old->object().discard();
    objectIn(slot) = newcomer;
    // The plot must have a record in the save, since the result of findPlot is used unchecked. A
    // null newcomer records an empty id.
    recordedId(*save().findPlot(UniqueLandID), slot) = newcomer ? newcomer->InternalName : "";
}
