/*
 * Holds the odds, amounts and waiting times for things to be found. The chances and draws work
 * from the record or order they are given and change neither. The home cash machine and mailbox
 * each go round a cycle in the record: emptying one starts its countdown, and each call of
 * countDownHomePickUps brings it one run nearer to being full.
 */
#include "town/finds/find_rules.h"

#include "core/maingame.h"
#include "engine/platform/random.h"

#include <algorithm>

namespace {

struct Kind {
    itemtype type;
    std::string_view picture;
    int entries;
};

using enum itemtype;

constexpr Kind kinds[] = {
    {accelupgrade, "engine", 1},    {speedupgrade, "piston", 1},         {fuelupgrade, "dber", 1},
    {responseupgrade, "tire", 1},   {maintupgrade, "shocks", 1},         {styleupgrade, "smilesticker", 1},
    {boostupgrade, "muffler", 1},   {timerupgrade, "clock1", 3},         {freshupgrade, "skillet", 3},
    {bagupgrade, "deliverybag", 3}, {gpsupdate, "creditcard", 3},        {droppedmoney, "coins", 0},
    {preptimeupgrade, "clock2", 3}, {hiddentipupgrade, "sunglasses", 3}, {hiddencartitle, "cartitle", 0},
};

// Repeats set the odds: of seven entries four are 20, two are 40 and one is 60.
constexpr int cashMachineAmounts[] = {20, 20, 20, 20, 40, 40, 60};
constexpr int leastMoney = 2;
constexpr int notDrawn = -1;

int luckyPillBonus(const miscinfo& record) {
    return record.CurrentPill == pillactive::lucky ? 5 : 0;
}

// True when it has just filled up.
bool countDown(bool& available, int& runsLeft) {
    // One that is already full reports false, so what was drawn for it isn't wiped on later runs.
    if (available) return false;
    // Set to 4 on emptying, it goes 3, 2, 1, 0 and fills on the fourth call.
    runsLeft = std::max(runsLeft - 1, 0);
    available = runsLeft == 0;
    return available;
}

} // namespace

int hiddenItemChance(const miscinfo& record) {
    return 20 + luckyPillBonus(record) + maingame::uplockboost * record.UpLuck;
}

int bonusSpotChance(const miscinfo& record) {
    return 25 + luckyPillBonus(record) + record.UpLuck;
}

int drawMoney(const DeliverOrder* order, Random& random) {
    if (!order) return random.pick(cashMachineAmounts);
    // The fraction is cut off before the minimum applies: a pay of 2 at 0.75 gives 1.5, then 1,
    // and is raised to 2.
    return std::max(static_cast<int>(order->TotalPay * random.range(0.75F, 1.5F)), leastMoney);
}

std::vector<itemtype> partList(std::size_t hiddenCarsFound) {
    std::vector<itemtype> parts;
    for (const Kind& kind : kinds) parts.insert(parts.end(), kind.entries, kind.type);
    // The table gives 25 entries. Car titles add two while fewer than 4 cars are found, one from 4
    // to 7, and none from 8 on.
    if (hiddenCarsFound < 4) parts.push_back(hiddencartitle);
    if (hiddenCarsFound < 8) parts.push_back(hiddencartitle);
    return parts;
}

std::string_view pictureOf(itemtype kind) {
    const auto* found = std::ranges::find(kinds, kind, &Kind::type);
    return found == std::end(kinds) ? "" : found->picture;
}

void countDownHomePickUps(miscinfo& record) {
    if (countDown(record.ATMItemActive, record.ATMCountdown)) record.DailyATMCount = notDrawn;
    if (countDown(record.MailBoxItemActive, record.MailboxCountdown)) record.DailyMailboxitem = undefined;
}

void emptyHomeCashMachine(miscinfo& record) {
    record.ATMItemActive = false;
    record.ATMCountdown = runsBetweenHomePickUps;
    record.DailyATMCount = notDrawn;
}

void emptyHomeMailbox(miscinfo& record) {
    record.MailBoxItemActive = false;
    record.MailboxCountdown = runsBetweenHomePickUps;
    record.DailyMailboxitem = undefined;
}
