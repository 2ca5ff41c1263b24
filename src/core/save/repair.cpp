/*
 * Brings a loaded record back within the ranges the game counts on, changing it in place and
 * reporting nothing. Numbers are mostly clamped to the nearest allowed value, list entries that
 * can't be used are removed, and ids or kinds that the content doesn't know are cleared or
 * replaced. The record has to be filled before repairSave runs, and the random source serves only
 * where a car or a sprite has to be made up. Settings are repaired separately and fall back to
 * their defaults.
 */
#include "core/save/repair.h"

#include "core/animation/looks.h"
#include "core/save/calendar.h"
#include "core/save/new_game.h"
#include "core/util/lists.h"
#include "engine/platform/random.h"

namespace {

// Far beyond any real game, and far from overflowing.
constexpr int largestCount = 1'000'000'000;
constexpr double largestAmount = 1e15;

constexpr int topLevel = 5;
constexpr int topHouseLevel = 2;
constexpr int lastSecondOfMinute = 4;

// The bounds take no part in deducing T, so the type comes from the value alone, and integer
// bounds such as 0 and largestCount also serve float and double members.
template <class T>
void holdTo(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    value = std::clamp(value, low, high);
}

void repairCalendar(miscinfo& record) {
    holdTo(record.CurrentYear, 0, largestCount);
    // The month is held first because it is the index into DaysPerMonth on the next line. A month
    // of 14 becomes 11, December, and the day is then held to December's length.
    holdTo(record.CurrentMonth, 0, monthsPerYear - 1);
    holdTo(record.CurrentDay, 1, DaysPerMonth[record.CurrentMonth]);
    holdTo(record.CurrentHour, 0, hoursPerDay - 1);
    holdTo(record.CurrentMinute, 0, minutesPerHour - 1);
    holdTo(record.CurrentTimeTick, 0, lastSecondOfMinute);
    holdTo(record.SecondsPlayed, 0, largestCount);
}

void repairNumbers(miscinfo& record) {
    for (int* level : {&record.UpStre, &record.UpPer, &record.UpChar, &record.UpInt, &record.UpAgi, &record.UpLuck,
                       &record.EducationLevel, &record.UpTimers, &record.UpFreshTimer, &record.UpBagHeat, &record.UpGPS,
                       &record.UpPrepGame, &record.UpHiddenTip})
        holdTo(*level, 0, topLevel);
    for (int* count : {&record.StoryLevel, &record.HouseItemPurchaseCount, &record.OrdersPresented,
                       &record.HiddenItemsFound, &record.DriveObstacle, &record.FreshComplete,
                       &record.FreshV2ItemsCaught, &record.PrepGameSuccessStreek, &record.LandPurchased})
        holdTo(*count, 0, largestCount);
    // These may be below zero: DailyATMCount is -1 until drawn, and a lower bound of 0 would turn
    // that into a drawn count of 0.
    for (int* countdown : {&record.RejectXX, &record.DadNote, &record.MomNote, &record.DebtNote, &record.ATMCountdown,
                           &record.MailboxCountdown, &record.DailyATMCount})
        holdTo(*countdown, -largestCount, largestCount);
    for (double* amount : {&record.XXMoney, &record.HDebt, &record.CCDebt, &record.AllMoneyEarned, &record.MilesDriven,
                           &record.TotalMainCosts, &record.TotalGasCosts})
        holdTo(*amount, -largestAmount, largestAmount);
    for (double& pay : record.AllDeliveryScore) holdTo(pay, -largestAmount, largestAmount);

    holdTo(record.CustomerRating, 0, 5);
    holdTo(record.AcceptRate, 0, 100);
    holdTo(record.HouseLevel, 0, topHouseLevel);
    holdTo(record.DriveCameraFollow, 0, 1);
    // The oldest answers stand first, so keeping the last 15 keeps the latest.
    keepLast(record.AcceptStat, miscinfo::answersKept);
    for (std::vector<int>* used : {&record.GreetingsUsed, &record.PleasantUsed}) {
        // Numbers outside 0 to 7 are removed rather than clamped, as turning 12 into 7 would mark
        // a line as said that wasn't. They go before the cut, so that they don't push real ones
        // out of the four kept.
        std::erase_if(*used, [](int line) { return line < 0 || line >= miscinfo::linesToSay; });
        keepLast(*used, miscinfo::linesKept);
    }
}

// What the player reads of them is looked up by their keys.
void repairTexts(miscinfo& record) {
    std::erase_if(record.Messages, [](const Gmessage& message) {
        return message.title.empty() || message.sender.empty() || message.messagebody.empty();
    });
}

void repairItems(miscinfo& record) {
    if (!isNamed(record.CurrentPill)) record.CurrentPill = pillactive::none;
    if (!isNamed(record.DailyMailboxitem)) record.DailyMailboxitem = itemtype::undefined;
    // Empty stacks go before the clamp, which would otherwise turn a count of 0 or -3 into one
    // item.
    std::erase_if(record.InvItem, [](const GameItem& stack) { return !isNamed(stack.MyType) || stack.Count <= 0; });
    for (GameItem& stack : record.InvItem) holdTo(stack.Count, 1, largestCount);
}

void repairCars(miscinfo& record, Random& random) {
    for (std::vector<DriveCar>* cars : {&record.CurrentCars, &record.CarsForSale}) {
        // Unknown cars go first, so that a record whose only car is unknown counts as having none
        // and gets a first car below.
        std::erase_if(*cars, [](const DriveCar& car) { return !isCarId(car.CarId); });
        for (DriveCar& car : *cars) {
            holdTo(car.MilesDriven, 0, largestCount);
            holdTo(car.SalesCost, 0, largestCount);
        }
    }
    if (!isCarId(record.LastCarUsed)) record.LastCarUsed.clear();
    // A record that was never set up is about to get its first car anyway.
    if (record.CurrentCars.empty() && record.SaveLevel != 0) record.CurrentCars.push_back(drawFirstCar(random));
}

void repairPlots(miscinfo& record, const TownIds& town) {
    for (NHObjectSave& plot : record.NHObjectHolder) {
        // An object that the town doesn't have is cleared by itself; the plot stays, with its
        // other objects.
        for (std::string* object : {&plot.mainobjectid, &plot.natureobject, &plot.fenceobjectid, &plot.mailboxid})
            if (!contains(town.plotObjects, *object)) object->clear();
    }
}

void repairResidents(miscinfo& record, Random& random) {
    // A resident is mended rather than removed: an unknown person becomes the default one, and an
    // unknown sprite is replaced by one picked from AllCharsM.
    for (NHChar& resident : record.NHCharCurrent) {
        if (!isNamed(resident.person)) resident.person = NHChar{}.person;
        if (!isPersonId(resident.spriteid)) resident.spriteid = random.pick(AllCharsM);
        holdTo(resident.rlevel, 0, largestCount);
        holdTo(resident.rexp, 0, largestCount);
    }
}

// The id alone isn't enough: a piece of another kind, such as kitchen walls in the bathroom's wall
// slot, doesn't fit.
bool fits(const TownIds& town, const std::string& id, HouseItemType slot) {
    return std::ranges::any_of(town.furniture, [&](const auto& piece) { return piece.id == id && piece.kind == slot; });
}

void repairRooms(miscinfo& record, const TownIds& town) {
    std::erase_if(record.HouseObjects, [](const HouseCustum& room) { return !isNamed(room.id); });
    for (HouseCustum& room : record.HouseObjects) {
        // The two lists are parallel, and the loop below indexes both by the length of ObjectID.
        // With three slots and two pieces the third piece becomes empty, and pieces beyond the
        // last slot are dropped.
        room.ObjectCurrent.resize(room.ObjectID.size());
        HouseCustum sound{.id = room.id};
        for (std::size_t index = 0; index < room.ObjectID.size(); ++index) {
            const HouseItemType slot = room.ObjectID[index];
            // Of a slot that is listed twice, the first entry wins.
            if (!isNamed(slot) || contains(sound.ObjectID, slot)) continue;
            sound.ObjectID.push_back(slot);
            // A slot whose piece doesn't fit stays, with an empty text, so that both lists keep
            // the same length.
            sound.ObjectCurrent.push_back(fits(town, room.ObjectCurrent[index], slot) ? room.ObjectCurrent[index] : "");
        }
        room = std::move(sound);
    }
}

} // namespace

void repairSave(miscinfo& record, const TownIds& town, Random& random) {
    repairCalendar(record);
    repairNumbers(record);
    repairTexts(record);
    repairItems(record);
    repairCars(record, random);
    repairPlots(record, town);
    repairResidents(record, random);
    repairRooms(record, town);
}

// Each setting on its own: a level out of range is no hint of the level the player chose.
void repairSettings(SettingsSave& settings) {
    const SettingsSave defaults;
    // Written as a negated range so that NaN, for which both comparisons are false, also gets the
    // default; testing for below 0 or above 1 would let it through.
    if (!(settings.SoundVolume >= 0 && settings.SoundVolume <= 1)) settings.SoundVolume = defaults.SoundVolume;
    if (!(settings.MusicVolume >= 0 && settings.MusicVolume <= 1)) settings.MusicVolume = defaults.MusicVolume;
    if (!isNamed(settings.ForceButtonStyle)) settings.ForceButtonStyle = defaults.ForceButtonStyle;
}
