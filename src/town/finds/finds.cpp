/*
 * Puts out things to find, notes which are there, and hands them over when the courier is close
 * enough. CreateHiddenItems fills the spots of the active area, while armHomePickUps fills the
 * home cash machine and mailbox from the saved record. The two keep separate lists, and
 * pickUpOnRun and pickUpAtHome each offer their own list to PickupHiddenItem. The `hasbeenclose`
 * mark on an item decides whether it can be taken. Taking a home pick-up also restarts its
 * countdown in the record.
 */
#include "town/finds/finds.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "core/util/shuffle.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "interface/hud/top_panel.h"
#include "town/areas/areas.h"
#include "town/areas/walking_hud.h"
#include "town/finds/find_rules.h"
#include "town/finds/hidden_item.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

using Items = Finds::Items;

constexpr int deliveriesBeforeItems = 4;
// Chances are out of a hundred, so this one lies above the whole scale.
constexpr int certain = 200;
constexpr double noticeDelay = 1;
constexpr double noticeSeconds = 3.5;

void turnOff(const Items& items) {
    for (HiddenItem* item : items) item->TurnOff();
}

void fillBonusSpot(const Items& spots, bool money) {
    // Cleared before the draw, so that nothing from an earlier call stays when the chance fails.
    // Only the first spot is ever filled.
    turnOff(spots);
    if (!spots.empty() && chance().comesUp(bonusSpotChance(save()))) spots.front()->TurnOn(money);
}

bool anyInRange(const Items& items) {
    return std::ranges::any_of(items, [](const HiddenItem* item) { return item->hasbeenclose; });
}

HiddenItem* bonusSpotInRange() {
    const restholder& area = *areas().ActiveInterior;
    for (const Items* spots : {&area.BonusATMSpot, &area.BonusMailboxSpot})
        if (!spots->empty() && spots->front()->hasbeenclose) return spots->front();
    return nullptr;
}

void take(HiddenItem& item) {
    // The type, count and code name are still read below, so TurnOff has to leave them as they
    // are.
    item.TurnOff();
    if (item.ItemType == itemtype::droppedmoney) {
        sounds().PlayUISound(Sound::MoneyFound);
        save().XXMoney += item.itemCount;
        topPanel().UpdateTopPanel();
    } else {
        sounds().PlayUISound(Sound::ItemFound);
        rewards().AddInvItem(item.ItemType, 1);
    }
    if (item.OtherCodeName == SpotCode::HomeCashMachine) emptyHomeCashMachine(save());
    if (item.OtherCodeName == SpotCode::HomeMailbox) emptyHomeMailbox(save());
}

void countFind(bool hasPart) {
    if (hasPart)
        game().AddMessage("foundupgradeitem", "foundupgradeitemtitle", "pemmo", "foundupgradeitemtext", "senderpemmo");
    // Counted up before the call, so the very first find is passed on as 1 and matches "hidden1".
    rewards().grantAt(++save().HiddenItemsFound, {{1, "hidden1"}, {5, "hidden2"}, {15, "hidden3"}, {25, "hidden4"}});
}

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

void Finds::reset() {
    // Stops a notice that is still waiting, which would otherwise announce items that are turned
    // off here.
    stopAllRoutines();
    for (const restholder* area : areas().AllInteriors) turnOff(area->pickUpSpots());
    turnOff(std::exchange(NHHiddenItems, {}));
    CurrentHiddenItems.clear();
}

void Finds::CreateHiddenItems(bool force) {
    // `force` skips this threshold and makes the hidden spots certain, but the bonus spots below
    // still go by their own chance.
    if (!force && save().deliveries() < deliveriesBeforeItems) return;
    restholder& area = *areas().ActiveInterior;
    CurrentHiddenItems.clear();
    turnOff(area.HiddenSpots);
    // After shuffling, places 0 and 1 are two random, different spots.
    Shuffle(area.HiddenSpots, chance());

    const DeliverOrder* order = game().CurrentOrder.empty() ? nullptr : &game().CurrentOrder.front();
    for (const std::size_t spot : {0, 1}) {
        // Each spot has its own draw. At a chance of 20, both are filled 4 times in a hundred,
        // just one 32 times, and neither 64 times. An area with fewer than two spots fills only
        // those it has.
        if (!chance().comesUp(force ? certain : hiddenItemChance(save())) || spot >= area.HiddenSpots.size()) continue;
        // The first spot holds money and the second a part, so two finds are never of the same
        // sort.
        area.HiddenSpots[spot]->TurnOn(spot == 0, order);
        CurrentHiddenItems.push_back(area.HiddenSpots[spot]);
    }
    // The number is 1 or 2 here and picks both the sound and the text, "hiddentext1" or
    // "hiddentext2".
    if (!CurrentHiddenItems.empty()) startRoutine(HasLargeItem(static_cast<int>(CurrentHiddenItems.size())));

    fillBonusSpot(area.BonusATMSpot, true);
    fillBonusSpot(area.BonusMailboxSpot, false);
}

Routine Finds::HasLargeItem(int itemlevel) {
    co_await seconds(noticeDelay);
    sounds().PlayUISound(itemlevel == 1 ? Sound::HiddenItemNear : Sound::HiddenItemsNear);
    const std::string notice = texts().FindText("hiddentext" + std::to_string(itemlevel));
    showPrompt(notice);
    co_await seconds(noticeSeconds);
    // The courier may have walked up to something meanwhile.
    if (promptText() == notice) hidePrompt();
}

void Finds::armHomePickUps() {
    // With two of a business, another than last time may be the one that is found.
    turnOff(std::exchange(NHHiddenItems, {}));
    miscinfo& record = save();
    if (HiddenItem* cash = record.ATMItemActive ? findPickUp(SpotCode::HomeCashMachine) : nullptr) {
        cash->TurnOn(true, nullptr, itemtype::undefined, record.DailyATMCount);
        // Written back so that arming again before it is emptied offers the same amount instead of
        // a new draw. The mailbox does likewise with its item.
        record.DailyATMCount = cash->itemCount;
        NHHiddenItems.emplace_back(cash);
    }
    if (HiddenItem* parcel = record.MailBoxItemActive ? findPickUp(SpotCode::HomeMailbox) : nullptr) {
        parcel->TurnOn(false, nullptr, record.DailyMailboxitem);
        record.DailyMailboxitem = parcel->ItemType;
        NHHiddenItems.emplace_back(parcel);
    }
}

HiddenItem* Finds::findPickUp(std::string_view name) const {
    // Looks among active objects only. If there is none of that name, the pick-up isn't armed, but
    // the record keeps it available for the next time.
    const Object* found = scene().findActive(name);
    return found ? found->get<HiddenItem>() : nullptr;
}

void Finds::ATMMailTickDown() {
    miscinfo& record = save();
    countDownHomePickUps(record);
    DevelopmentLog(fmt::format("Mail: {} {} {}, ATM: {} {} ${}", record.MailboxCountdown,
                               trueOrFalse(record.MailBoxItemActive), nameOf(record.DailyMailboxitem),
                               record.ATMCountdown, trueOrFalse(record.ATMItemActive), record.DailyATMCount),
                   LogLevel::System);
}

void Finds::PickupHiddenItem(const Items& SourceItems) {
    // A bonus spot in range is taken alone and doesn't count as a find; hidden items near it wait
    // for another call. This looks at the active area even for home pick-ups, so ActiveInterior
    // must be set.
    if (HiddenItem* bonus = bonusSpotInRange()) return take(*bonus);

    // What is taken together counts as one find.
    bool isFind = false;
    bool hasPart = false;
    for (HiddenItem* item : SourceItems) {
        if (!item->hasbeenclose) continue;
        take(*item);
        isFind = item->OtherCodeName.empty();
        hasPart = hasPart || item->ItemType != itemtype::droppedmoney;
    }
    if (isFind) countFind(hasPart);
}

bool Finds::pickUpOnRun() {
    // Asks the same two questions as PickupHiddenItem, so true means that something was taken.
    if (!game().hascurrentoder || (!anyInRange(CurrentHiddenItems) && !bonusSpotInRange())) return false;
    PickupHiddenItem(CurrentHiddenItems);
    return true;
}

bool Finds::pickUpAtHome() {
    if (!game().area.MainNHZone || !anyInRange(NHHiddenItems)) return false;
    PickupHiddenItem(NHHiddenItems);
    return true;
}
