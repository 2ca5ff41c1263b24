/*
 * Switching a spot on settles what lies there, its amount, its prompt text and its picture. From
 * then on update measures the courier's distance and raises the prompt once per approach. Turning
 * off, disabling and walking away all end in leaveRange, so hasbeenclose tells whether this spot's
 * prompt is up.
 */
#include "town/finds/hidden_item.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "engine/platform/formats.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"
#include "town/finds/find_rules.h"
#include "town/finds/finds.h"
#include "town/view/sprite_depth.h"

void HiddenItem::configure(Fields& fields) {
    fields.require("mysprite", mysprite);
    fields.read("detectrange", detectrange);
    fields.read("OtherCodeName", OtherCodeName);
}

void HiddenItem::create() {
    TurnOff();
    object().setPosition(PixelFixT(object().position()));
    PixelFix(*mysprite);
}

// Finds refers to the home spots by handle, so a spot takes itself off that list when it goes.
void HiddenItem::onDestroy() {
    std::erase(finds().NHHiddenItems, this);
}

void HiddenItem::TurnOn(bool smallitem, const DeliverOrder* currentorder, itemtype forceitem, int forceitemcount) {
    if (smallitem) {
        ItemType = itemtype::droppedmoney;
        // A forced count below 1, such as the default -1, means that the amount is drawn.
        itemCount = forceitemcount >= 1 ? forceitemcount : drawMoney(currentorder, chance());
    } else {
        const std::vector<itemtype> parts = partList(save().HiddenCarsFound.size());
        ItemType = forceitem != itemtype::undefined ? forceitem : chance().pick(parts);
        itemCount = 1;
    }
    itemdesc = texts().FindText("hiddenitem" + std::string(nameOf(ItemType)), "%value", formatCurrency(itemCount));
    isactive = true;
    mysprite->setSprite("pickup_" + std::string(pictureOf(ItemType)));
    mysprite->setEnabled(true);
    sortByHeight(*mysprite);
}

void HiddenItem::TurnOff() {
    isactive = false;
    mysprite->setEnabled(false);
    itemdesc.clear();
    leaveRange();
}

void HiddenItem::update() {
    if (!isactive || game().buylandclose) return;
    const double away = courier().distanceTo(object());
    // At exactly detectrange neither test changes anything: a prompt that is up stays up, and one
    // that is down stays down.
    if (away > detectrange) leaveRange();
    if (away >= detectrange || hasbeenclose) return;
    hasbeenclose = true;
    showPrompt(itemdesc);
    offerInteraction("pickupitem");
}

void HiddenItem::leaveRange() {
    // Clearing the flag first makes this harmless when no prompt is up, as when create turns the
    // spot off.
    if (!std::exchange(hasbeenclose, false)) return;
    withdrawInteraction();
    hidePrompt();
}
