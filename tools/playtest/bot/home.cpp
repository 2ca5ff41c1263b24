/*
 * Spends the courier's money on land, things to put on it and furniture, and takes pills, through
 * the signs and menus that a player uses. developNeighbourhood, furnishHouse and plantNewLand
 * decide: they pick one thing and return false when it can't be had with `keep` left over. The
 * others carry a purchase out in order: goToSign, an answer at the sign, two layers of the menu,
 * acceptPreview. Those fail the bot when money or a name is lacking, so the deciding functions
 * check the price before they start one.
 */
#include "playtest/bot/home.h"

#include "core/maingame.h"
#include "core/util/geometry.h"
#include "core/util/lists.h"
#include "engine/scene/template.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "town/areas/areas.h"
#include "town/figures/mc_move.h"
#include "town/house/furnishing_menu.h"
#include "town/house/house.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"
#include "town/plots/plot_menu.h"
#include "town/plots/plots.h"

#include <fmt/core.h>

namespace {

using Layer = CatalogueMenu::Layer;

// Plots offer their prompts once the clock has looked at what is near.
constexpr int longestPromptDelay = 90;
constexpr int longestErrand = 14400;

template <class T>
T& known(Bot& bot, T* found, std::string_view id) {
    if (!found) bot.fail(fmt::format("knows nothing called \"{}\"", id));
    return *found;
}

template <class Entries, class T>
std::ptrdiff_t rowOf(const Entries& entries, const T& entry) {
    // Counts from 0, so the third entry gives 2. The entry must be in the list, as a missing one
    // gives the list's size, which is no row.
    return std::ranges::find(entries, entry) - entries.begin();
}

void chooseRow(Bot& bot, const CatalogueMenu& menu, std::ptrdiff_t row) {
    // Read before the choice, because the wait below ends when the layer is no longer this one.
    // Without that wait the next choice could be made in the old list.
    const Layer from = menu.layer();
    const CatalogueMenu::List& list = from == Layer::Kinds ? menu.parts.kinds : menu.parts.entries;
    bot.choose(list.group, fmt::format("{}{}", list.prefix, row));
    bot.waitFor("the menu's next layer", [&] { return menu.layer() != from; });
}

// By touch, someone who stands in front of the courier takes the press for a chat, so the next try is from elsewhere.
void interactAtSign(Bot& bot, std::string_view plotId, const Bot::Condition& answered) {
    const auto tryOnce = [&] {
        goToSign(bot, plotId);
        interact(bot);
        if (!game().TextDialogueOpen) return;
        bot.sitThroughScenes();
        const forsalesign& plot = *plots().find(plotId);
        // Near enough for the sign yet well away from here: with a range of 100 and a margin of
        // 10, less than 90 from the sign and more than 50 from where the courier stood. `here` is
        // kept from before the walk.
        walkTo(bot, "another side of the sign", [&plot, here = courier().position()](Vec2 place) {
            return distance(place, plot.sign().position()) < plot.detectrange - rangeMargin &&
                   distance(place, here) > plot.detectrange / 2;
        });
    };
    bot.keepAt("an answer at the sign", answered, tryOnce, longestErrand);
}

void acceptPreview(Bot& bot, const CatalogueMenu& menu) {
    if (!menu.canPurchase()) bot.fail("cannot afford what it previews");
    bot.use(Action::Confirm, menu.parts.page, "nhacceptfinal");
    bot.waitFor("the purchase", [&] { return menu.layer() == Layer::Closed; });
    // For an owned plot goToSign switched build mode on, and it would stay on after the purchase.
    // If it is off already, this does nothing.
    switchBuildMode(bot, false);
}

const restholder* roomWith(HouseItemType kind) {
    for (const restholder* room : areas().AllHouseRooms)
        if (room->findSlot(kind)) return room;
    return nullptr;
}

// An empty plot of the player's, or else the land for sale that is nearest to home.
const forsalesign* nextPlot(bool mustFaceRoad) {
    const Vec2 home = plots().find(Plots::homePlotId)->object().position();
    // Pairs compare their first part first, and false comes before true: an owned plot 500 away
    // ranks before one for sale 50 away.
    const auto rank = [home](const forsalesign* plot) {
        return std::pair{!plot->HasBeenPurchased, distance(plot->object().position(), home)};
    };
    const forsalesign* best = nullptr;
    for (const forsalesign* plot : plots().NHZones) {
        if (plot->MyCurrentNHObject || save().findPlot(plot->UniqueLandID)->HouseObject) continue;
        if ((plot->FacesRoad || !mustFaceRoad) && (!best || rank(plot) < rank(best))) best = plot;
    }
    return best;
}

// A slot of a room that hasn't been entered in this game holds nothing yet, so the record is what counts.
bool isFurnished(const restholder& room, HouseItemType kind) {
    return contains(save().findRoom(room.HomeCustumId)->ObjectID, kind);
}

bool isInPlace(const HouseCustumObject& piece) {
    const restholder* room = roomWith(piece.MyType);
    if (!room) return false;
    const HouseCustum& furnishing = *save().findRoom(room->HomeCustumId);
    // ObjectID and ObjectCurrent run side by side, so the kind's index in the first finds the
    // piece in the second. The bound keeps a slot without an entry there from being read.
    const auto slot = std::ranges::find(furnishing.ObjectID, piece.MyType) - furnishing.ObjectID.begin();
    return slot < std::ssize(furnishing.ObjectCurrent) && furnishing.ObjectCurrent[slot] == piece.uniqueid;
}

bool hasPlaceFor(const HouseCustumObject& piece) {
    // The piece's kind must have a room. Some pieces also need another kind to be there first, and
    // that one is looked up in the same room.
    const restholder& room = *roomWith(piece.MyType);
    const HouseItemType base = piece.RequiresExistingObject;
    return (base == HouseItemType::none || isFurnished(room, base)) && canWalkTo(room);
}

const forsalesign* nearestForSale() {
    const Vec2 home = plots().find(Plots::homePlotId)->object().position();
    auto forSale = plots().NHZones;
    std::erase_if(forSale, [](const forsalesign* plot) { return plot->HasBeenPurchased; });
    if (forSale.empty()) return nullptr;
    return std::ranges::min(forSale, {},
                            [home](const forsalesign* plot) { return distance(plot->object().position(), home); });
}

} // namespace

void switchBuildMode(Bot& bot, bool on) {
    // The same button switches on and off, so a press when the mode is already right would undo
    // it.
    if (buildMode().CNHModeActive == on) return;
    bot.keepAt(
        "the switch of build mode", [on] { return buildMode().CNHModeActive == on; },
        [&] { bot.use(Action::TopButton, "SM1", "opencustum"); });
}

void goToSign(Bot& bot, std::string_view plotId) {
    const forsalesign& plot = known(bot, plots().find(plotId), plotId);
    goToArea(bot, plot.object().getAbove<restholder>()->name);
    const Vec2 sign = plot.sign().position();
    walkNear(bot, "the sign of " + plot.UniqueLandID, sign, plot.detectrange);
    // An owned plot needs build mode before its prompt is waited for; land for sale is approached
    // without it.
    if (plot.HasBeenPurchased) switchBuildMode(bot, true);
    // It has to be this plot's prompt, as another sign close by could be the active one.
    bot.waitFor(
        "the prompt of " + plot.UniqueLandID, [&] { return game().buylandclose && plots().landsaleactive == &plot; },
        longestPromptDelay);
}

void buyLand(Bot& bot, std::string_view plotId) {
    if (save().XXMoney < save().LandCost()) bot.fail("cannot afford land");
    interactAtSign(bot, plotId, [] { return game().dialoguelargevisible; });
    bot.answer();
    // Ends only when the save lists the plot as owned, so a caller can go on to build on it.
    bot.waitFor("the deeds", [&] { return contains(save().LandSectionsOwned, plotId); });
}

void previewOnPlot(Bot& bot, std::string_view plotId, std::string_view entryId) {
    const Template& entry = known(bot, plots().findEntry(entryId), entryId);
    interactAtSign(bot, plotId, [] { return game().nccustumopen; });
    chooseRow(bot, plotMenu(), rowOf(PlotMenu::categories, entry.get<NHCObject>()->MainTag));
    // Looked up after the category has been chosen, since the row counts in the list that is then
    // on show. Entries are matched by address, not by name.
    chooseRow(bot, plotMenu(), rowOf(plotMenu().NHCObjectsToShow, &entry));
}

void previewFurniture(Bot& bot, std::string_view pieceId) {
    const Template& entry = known(bot, house().findPiece(pieceId), pieceId);
    const HouseItemType kind = entry.get<HouseCustumObject>()->MyType;
    const restholder& room = known(bot, roomWith(kind), nameOf(kind));
    // The menu offers no row for the piece that stands in the slot.
    if (isInPlace(*entry.get<HouseCustumObject>())) bot.fail(fmt::format("finds \"{}\" in its room already", pieceId));
    interactAtSign(bot, room.LandForSale.front()->UniqueLandID, [] { return game().housecopen; });
    chooseRow(bot, furnishingMenu(), rowOf(room.MyHouseObjects, kind));
    chooseRow(bot, furnishingMenu(), rowOf(furnishingMenu().HouseObjectsToShow, &entry));
}

void buildOnPlot(Bot& bot, std::string_view plotId, std::string_view entryId) {
    previewOnPlot(bot, plotId, entryId);
    acceptPreview(bot, plotMenu());
}

void buyFurniture(Bot& bot, std::string_view pieceId) {
    const Template& entry = known(bot, house().findPiece(pieceId), pieceId);
    // A piece already in its room is no error here, though previewFurniture would fail on it.
    if (isInPlace(*entry.get<HouseCustumObject>())) return;
    previewFurniture(bot, pieceId);
    acceptPreview(bot, furnishingMenu());
}

void takePill(Bot& bot, pillactive kind) {
    goToArea(bot, AreaName::Home);
    const auto found = std::ranges::find(pills().NHPills, kind, &pharmpill::OtherCodeName);
    if (found == pills().NHPills.end() || !(*found)->isactive) bot.fail("finds no such pill");
    const pharmpill& pill = **found;
    approach(bot, "a pill", pill.object().position(), pill.detectrange, [&] { return pill.hasbeenclose; });
    interact(bot);
    bot.waitFor("the pill", [kind] { return save().CurrentPill == kind; });
}

bool developNeighbourhood(Bot& bot, double keep) {
    const NHCObject* cheapest = nullptr;
    for (const Template* entry : plots().AllNHCustomObjects) {
        const NHCObject* building = entry->get<NHCObject>();
        if (!building->isBuilding() || building->BuyCost == 0 || save().hasBusiness(building->InternalName)) continue;
        if (!cheapest || building->BuyCost < cheapest->BuyCost) cheapest = building;
    }
    // Only the cheapest building is considered: if there is no plot for it or it is too dear,
    // nothing else is tried.
    const forsalesign* plot = cheapest ? nextPlot(cheapest->MustFaceRoad) : nullptr;
    if (!plot) return false;
    const int landCost = plot->HasBeenPurchased ? 0 : save().LandCost();
    // With 1000 in hand, land at 300 and a building at 500, 200 is left: enough for a keep of 100,
    // not for one of 250.
    if (save().XXMoney - landCost - plotPrice(*cheapest, save()) < keep) return false;

    if (!plot->HasBeenPurchased) buyLand(bot, plot->UniqueLandID);
    buildOnPlot(bot, plot->UniqueLandID, cheapest->InternalName);
    return true;
}

bool furnishHouse(Bot& bot, double keep) {
    const auto rank = [](const HouseCustumObject* piece) {
        // Kinds not yet in the house come before replacements: 300 for a kind that is missing
        // ranks before 50 for one that is there.
        return std::pair{isFurnished(*roomWith(piece->MyType), piece->MyType), piece->Cost};
    };
    const HouseCustumObject* cheapest = nullptr;
    for (const Template* entry : house().AllHouseCustumObjects) {
        const HouseCustumObject* piece = entry->get<HouseCustumObject>();
        if (piece->isPlaceholder() || contains(save().HouseObjectsPurchased, piece->uniqueid)) continue;
        if ((!cheapest || rank(piece) < rank(cheapest)) && hasPlaceFor(*piece)) cheapest = piece;
    }
    if (!cheapest || save().XXMoney - cheapest->Cost < keep) return false;
    buyFurniture(bot, cheapest->uniqueid);
    return true;
}

bool plantNewLand(Bot& bot, double keep) {
    std::vector<const NHCObject*> choices;
    for (const Template* entry : plots().AllNHCustomObjects)
        if (const NHCObject* thing = entry->get<NHCObject>(); thing->BuyCost > 0 && !thing->isBuilding())
            choices.push_back(thing);
    // Takes the choices in turn by the land bought so far: with 3 choices and 7 plots bought, 7 %
    // 3 is 1, the second. There must be at least one choice.
    const NHCObject& next = *choices.at(save().LandPurchased % choices.size());
    const forsalesign* plot = nearestForSale();
    if (!plot || save().XXMoney - save().LandCost() - plotPrice(next, save()) < keep) return false;

    buyLand(bot, plot->UniqueLandID);
    buildOnPlot(bot, plot->UniqueLandID, next.InternalName);
    return true;
}
