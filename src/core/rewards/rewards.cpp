/*
 * Hands out rewards and what follows from them, writing it all into the active save record.
 * AddReward is the centre: it records an id, announces it, then lets RewardsToCars give unlocked
 * cars and check how many are owned, which can lead back to AddReward. Answers to offers and
 * hidden car titles feed the same chain. It ends because an id or car already held is passed over.
 */
#include "core/rewards/rewards.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "core/util/lists.h"
#include "core/util/text_tools.h"
#include "engine/platform/random.h"

namespace {

constexpr std::string_view titleMark = "rwt";

struct Unlock {
    const char* reward;
    const char* car;
};

constexpr std::array<Unlock, 8> unlocks{{
    {"perfectd", "HC2"},
    {"Deliver5", "TC2"},
    {"hidden3", "FT2"},
    {"MaxVehicle", "TP2"},
    {"AllUp1", "VJ2"},
    {"PUFGSession3", "SW2"},
    {"land3", "CC2"},
    {"TopZumbo", "TS2"},
}};

void giveCarUnlessOwned(const std::string& id) {
    if (save().ownsCar(id)) return;
    DriveCar car{.CarId = id};
    car.SetDate(save());
    save().CurrentCars.push_back(car);
    game().AddMessage("carunlocktext" + id, "newcarunlocked" + id, "mre", "carunlocktext" + id, "sendermretitle");
}

} // namespace

// Any text whose name contains the mark adds an entry: "rwtland3" becomes "land3".
void Rewards::create() {
    for (const textholder& entry : texts().entries())
        if (entry.iname.find(titleMark) != std::string::npos)
            RewardList.push_back(replaceAll(entry.iname, titleMark, ""));
}

void Rewards::AddReward(const std::string& source) {
    if (contains(save().RewardsEarned, source)) return;
    // Recorded before anything else, because the calls below can come back here with the same id
    // and must find it.
    save().RewardsEarned.push_back(source);
    TriggerReward(source);
    sounds().PlayUISound(Sound::RewardEarned);
    rewardEarned.raise(source);
    RewardsToCars();
    // Being one short is enough, which leaves room for AllRewards itself: with 40 titles it comes
    // at 39. Only the counts are compared, so the catalogue must be filled first; against an empty
    // one the first reward would pass.
    if (save().RewardsEarned.size() + 1 >= RewardList.size()) AddReward("AllRewards");
}

void Rewards::grantFrom(int count, std::initializer_list<Milestone> milestones) {
    for (const Milestone& milestone : milestones)
        if (count >= milestone.count) AddReward(milestone.reward);
}

// A count that jumps from 3 to 5 misses a milestone at 4, so this suits counts that grow by one.
void Rewards::grantAt(int count, std::initializer_list<Milestone> milestones) {
    for (const Milestone& milestone : milestones)
        if (count == milestone.count) AddReward(milestone.reward);
}

// Goes through all unlocks at every call, so an unlocked car that isn't among the owned ones is
// added whenever this runs.
void Rewards::RewardsToCars() {
    for (const Unlock& unlock : unlocks)
        if (contains(save().RewardsEarned, unlock.reward)) giveCarUnlessOwned(unlock.car);
    // Counted after the unlocks, so that cars just given count too.
    grantFrom(static_cast<int>(save().CurrentCars.size()), {{2, "CarTotal1"},
                                                            {4, "CarTotal2"},
                                                            {8, "CarTotal3"},
                                                            {12, "CarTotal4"},
                                                            {16, "CarTotal5"},
                                                            {20, "CarTotal6"}});
}

void Rewards::AcceptReject(bool stat) {
    miscinfo& record = save();
    record.AcceptStat.push_back(stat);
    keepLast(record.AcceptStat, miscinfo::answersKept);

    const std::size_t accepted = std::ranges::count(record.AcceptStat, true);
    // The answer just added keeps the divisor above zero. The rate is cut, not rounded: 3 of 8
    // gives 37.
    record.AcceptRate =
        static_cast<int>(static_cast<float>(accepted) / static_cast<float>(record.AcceptStat.size()) * 100);
    // Needs a full set of kept answers, all accepted, so a 100 percent rate over fewer isn't
    // enough. A refusal clears the flag, but the reward stays.
    record.TopZumbo = accepted == miscinfo::answersKept;
    if (record.TopZumbo) AddReward("TopZumbo");

    DevelopmentLog(std::string("Previous order: ") + (stat ? "True" : "False") +
                       ", rate: " + std::to_string(record.AcceptRate),
                   LogLevel::Always);
}

void Rewards::AddInvItem(itemtype source, int count_) {
    std::vector<GameItem>& stacks = save().InvItem;
    // A title ignores the count: one call makes one draw.
    if (source == itemtype::hiddencartitle)
        redeemCarTitle();
    else if (const auto stack = std::ranges::find(stacks, source, &GameItem::MyType); stack != stacks.end())
        stack->Count += count_;
    else
        stacks.push_back({source, count_});
}

void Rewards::redeemCarTitle() {
    std::vector<std::string> unfound{"HC3", "TC3", "FT3", "TP3", "VJ3", "SW3", "CC3", "TS3"};
    std::erase_if(unfound, [](const std::string& id) { return contains(save().HiddenCarsFound, id); });
    if (unfound.empty()) return;

    const std::string drawn = chance().pick(unfound);
    // Marked as found even if the car is already owned, so a later title can't draw it again.
    save().HiddenCarsFound.push_back(drawn);
    giveCarUnlessOwned(drawn);
    RewardsToCars();
}
