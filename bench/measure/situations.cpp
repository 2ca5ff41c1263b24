/*
 * Brings a new game to two costly states by writing to the save and to the current order. Both
 * ways start with a delivery that the bot really plays, then change the state, and only then let
 * the game act on it. The bot takes over again for the last stretch, so the caller gets a game
 * that is ready for play.
 */
#include "measure/situations.h"

#include "core/maingame.h"
#include "driving/drive/drive_transfers.h"
#include "engine/scene/template.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/title.h"
#include "playtest/bot/walking.h"
#include "town/plots/plots.h"

namespace {

constexpr float longestDistance = 110;

void beginPastTheStory(Bot& bot) {
    beginNewGame(bot);
    deliver(bot);
    bot.sitThroughScenes();
}

// Round and round the catalogue, so that as many different pictures as can be are in view.
void fillEveryPlot(PlotSlot slot) {
    // At least one catalogue entry must fit the slot, since the index below is taken modulo the
    // size of this list.
    std::vector<std::string> ids;
    for (const Template* entry : plots().AllNHCustomObjects) {
        const NHCObject& object = *entry->get<NHCObject>();
        const bool forSale = object.MainTag != NHCOTagOne::misc && object.MainTag != NHCOTagOne::naturaljunk;
        if (forSale && object.InternalName != "nohouse" && slotFor(object.MainTag) == slot)
            ids.push_back(object.InternalName);
    }
    // Moves on only when a plot is filled, so skipped plots use up no entry. With three ids and
    // five plots to fill, the plots get entries 0, 1, 2, 0, 1.
    std::size_t next = 0;
    for (NHObjectSave& plot : save().NHObjectHolder)
        if (!plot.HouseObject && plot.zoneid != Plots::homePlotId) recordedId(plot, slot) = ids[next++ % ids.size()];
}

} // namespace

void standInBuiltNeighbourhood(Bot& bot) {
    beginPastTheStory(bot);
    for (const NHObjectSave& plot : save().NHObjectHolder)
        if (!plot.HouseObject) save().LandSectionsOwned.push_back(plot.zoneid);
    for (const PlotSlot slot : allPlotSlots) fillEveryPlot(slot);
    plots().FillMapWithNHO();
    goToArea(bot, "MainNeighborhood");
}

void setOffOnLongestDrive(Bot& bot, int road) {
    beginPastTheStory(bot);
    // The order counts as picked up already, so the drive begins on the way to the customer. It
    // replaces any orders there were, which is why index 0 is the right one.
    game().hascurrentoder = true;
    game().orderCarIndex = 0;
    game().CurrentOrder = {{.RoadTarget = road, .OrderPickedUp = true, .DistanceRemain = longestDistance}};
    feature<DriveTransfers>().driveOff();
    // The dispatcher drops presses while IgnoreInput is set, so Confirm has to wait for both
    // conditions.
    bot.waitFor("the road", [] { return game().drivehelpopen && !values.IgnoreInput; });
    bot.keepAt(
        "the start of the drive", [] { return !game().drivehelpopen; }, [&] { bot.player().press(Action::Confirm); });
}
