/*
 * Picks the tip, the main buttons and the clock text from the values passed in, without changing
 * them. chooseTip first rules out moments when the player is busy and then defers to standingTip.
 * That one tries the beginner's tip, then those about deliveries, then those about home, and the
 * first that fits wins. The order of the tests is therefore the priority of the tips.
 */
#include "interface/hud/hud_rules.h"

#include "core/play_state.h"
#include "core/save/miscinfo.h"
#include "core/story_level.h"

#include <fmt/core.h>

namespace {

constexpr int noon = 12;
constexpr float shortTip = 52;
constexpr float mediumTip = 72;
constexpr float longTip = 82;

std::optional<Tip> deliveryTip(const PlayState& play) {
    if (play.CurrentOrder.empty()) return std::nullopt;
    const AreaTraits& area = play.area;
    const DeliverOrder& newest = play.CurrentOrder.back();
    // This tip names the restaurant of the newest order, whereas the drop-off tip below names that
    // of the oldest in the list.
    if (area.RestPlaza && play.hascurrentoder && !newest.OrderPickedUp) return Tip{"tip1", mediumTip, newest.restarget};
    if (area.RestaurantInterior && !newest.OrderPickedUp && area.restcodename == newest.restcodename)
        return Tip{"tip5", shortTip};
    if (area.NHDropOff && play.hascurrentoder) return Tip{"tip3", longTip, play.CurrentOrder.front().restarget};
    return std::nullopt;
}

std::optional<Tip> homeTip(const AreaTraits& area, const miscinfo& record) {
    if (record.StoryLevel < Story::FirstRunBegun) return std::nullopt;
    // Both counts must reach 2 before the building tip stops; 5 items on 1 piece of land still
    // show it.
    const bool knowsHowToBuild = record.HouseItemPurchaseCount > 1 && record.LandPurchased > 1;
    if (area.MainNHZone && !knowsHowToBuild) return Tip{"tip4", longTip};
    if (area.isMCHouse) return Tip{"tip6", longTip};
    return std::nullopt;
}

} // namespace

std::string IntToTime(int hours, int minutes) {
    // Hours 0 and 12 both read as 12: 0:05 gives "12:05 A.M.", 12:05 gives "12:05 P.M." and 13:05
    // gives "1:05 P.M.".
    return fmt::format("{}:{:02} {}", hours % noon == 0 ? noon : hours % noon, minutes, hours < noon ? "A.M." : "P.M.");
}

std::optional<Tip> chooseTip(const PlayState& play, const miscinfo& record, bool tipsOn) {
    const bool busy = play.StoryMode || play.fooddropprogress || play.MainMenuOpen || play.nccustumopen;
    return busy ? std::nullopt : standingTip(play, record, tipsOn);
}

std::optional<Tip> standingTip(const PlayState& play, const miscinfo& record, bool tipsOn) {
    const bool beginner = record.AllDeliveryScore.empty();
    // An empty delivery score overrides the player's setting, but not the rule against tips in a
    // driving area.
    if (play.area.DrivingArea || !(tipsOn || beginner)) return std::nullopt;

    if (beginner && !play.hascurrentoder && play.CurrentOrder.empty()) return Tip{"tip0", shortTip};
    if (std::optional<Tip> tip = deliveryTip(play)) return tip;
    return homeTip(play.area, record);
}

MainButtons chooseMainButtons(const PlayState& play) {
    const AreaTraits& area = play.area;
    // Without an active area there are no traits to go by, so both buttons show.
    if (area.name.empty()) return {.order = true, .build = true};
    // Forcing brings up the order button even where the area does not allow orders, except inside
    // a restaurant that cannot be customized.
    const bool forced = play.ForceOrderScreen && (area.CanCustum || !area.RestaurantInterior);
    return {.order = area.CanOrder || forced, .build = area.CanCustum};
}
