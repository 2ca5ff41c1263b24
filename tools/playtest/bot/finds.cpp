/*
 * Picks the nearest active item from the list that belongs to the current area, walks to it and
 * takes it, one per call.
 */
#include "playtest/bot/finds.h"

#include "core/maingame.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "town/areas/areas.h"
#include "town/figures/mc_move.h"
#include "town/finds/finds.h"
#include "town/finds/hidden_item.h"

#include <algorithm>

namespace {

Handle<HiddenItem> nearestPickUp() {
    // A copy, so taking out the inactive ones leaves the game's own list whole.
    Finds::Items lying = game().area.MainNHZone ? finds().NHHiddenItems : areas().ActiveInterior->pickUpSpots();
    std::erase_if(lying, [](const HiddenItem* item) { return !item->isactive; });
    if (lying.empty()) return nullptr;
    return std::ranges::min(lying, {}, [](const HiddenItem* item) { return courier().distanceTo(item->object()); });
}

} // namespace

bool pickUpSomething(Bot& bot) {
    const Handle<HiddenItem> item = nearestPickUp();
    if (!item) return false;
    approach(bot, "a pick-up", item->object().position(), item->detectrange, [&] { return item->hasbeenclose; });
    interact(bot);
    // An item still active could be chosen again by the next call, and a caller that loops until
    // false would not come to an end.
    if (item->isactive) bot.fail("can't take a pick-up that it stands at");
    return true;
}
