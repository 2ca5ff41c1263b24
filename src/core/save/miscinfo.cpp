/*
 * Runs the save record's clock, answers questions about what the courier owns, and keeps loose
 * values by name. Those values live in stores while the game runs; PrepareSave copies them into
 * plain lists for the file, and LoadSave brings them back. Lookups by id share one search that
 * yields a pointer into the record's own list, or null.
 */
#include "core/save/miscinfo.h"

#include "core/save/calendar.h"

#include <algorithm>
#include <utility>

namespace {

// By half a star of rating. The top step is twice the others.
constexpr std::array ratingBonuses{0.0F, 0.03F, 0.06F, 0.09F, 0.12F, 0.15F, 0.18F, 0.21F, 0.24F, 0.30F};
constexpr std::array landCosts{10, 15, 20, 25, 30, 35};
constexpr int plotsPerTier = 9;

// The pointer is good only until the list grows or loses entries.
template <class List, class Key, class Member>
auto* findBy(List& list, const Key& key, Member member) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

void miscinfo::PrepareSave(Date today) {
    LastSave = formatShortDate(today);
    IsNew = false;
    MiscSaveIntsDict.saveTo(MiscSaveInts);
    MiscSaveDoubleDict.saveTo(MiscSaveDoubles);
    MiscSaveStringDict.saveTo(MiscSaveString);
}

void miscinfo::LoadSave() {
    // Works once per record: a second load would put the saved values over those changed since.
    if (std::exchange(LoadFromOnline, true)) return;
    MiscSaveIntsDict.loadFrom(MiscSaveInts);
    MiscSaveDoubleDict.loadFrom(MiscSaveDoubles);
    MiscSaveStringDict.loadFrom(MiscSaveString);
}

// Returns true when a new day begins. It carries one hour at most, so a step may not exceed 60
// minutes.
bool miscinfo::TimeTick(int minutes) {
    CurrentMinute += minutes;
    if (CurrentMinute < minutesPerHour) return false;
    CurrentMinute -= minutesPerHour;
    if (++CurrentHour < hoursPerDay) return false;

    CurrentHour = 0;
    // Days count from 1 and months from 0. One minute after 23:59 on 31 December, day 32 is past
    // the month's 31, month 12 wraps to 0 and the year goes up.
    if (++CurrentDay > DaysPerMonth.at(CurrentMonth)) {
        CurrentDay = 1;
        if (++CurrentMonth == monthsPerYear) {
            CurrentMonth = 0;
            ++CurrentYear;
        }
    }
    return true;
}

bool miscinfo::ownsCar(std::string_view id) const {
    return findBy(CurrentCars, id, &DriveCar::CarId) != nullptr;
}

bool miscinfo::hasBusiness(std::string_view id) const {
    return std::ranges::find(NHObjectHolder, id, &NHObjectSave::mainobjectid) != NHObjectHolder.end();
}

NHObjectSave* miscinfo::findPlot(std::string_view zoneid) {
    return findBy(NHObjectHolder, zoneid, &NHObjectSave::zoneid);
}

HouseCustum* miscinfo::findRoom(HouseCustumId id) {
    return findBy(HouseObjects, id, &HouseCustum::id);
}

int miscinfo::InvItemCount(itemtype source) const {
    const GameItem* stack = findBy(InvItem, source, &GameItem::MyType);
    return stack ? stack->Count : 0;
}

void miscinfo::RemoveInvItem(itemtype source, int count_) {
    const auto stack = std::ranges::find(InvItem, source, &GameItem::MyType);
    if (stack == InvItem.end()) return;
    stack->Count -= count_;
    // Taking more than there is removes the stack, so none is left here with zero or less.
    if (stack->Count <= 0) InvItem.erase(stack);
}

float miscinfo::RatingMultiValue() const {
    // A rating of 3.6 doubles to 7.2 and takes entry 7, 0.21. From 4.5 up it is the last entry.
    return ratingBonuses[static_cast<std::size_t>(std::clamp<float>(CustomerRating * 2, 0, ratingBonuses.size() - 1))];
}

int miscinfo::CurrentLandTier() const {
    // 20 plots make tier 2, where land costs 20. From 45 plots on, the tier stays at 5.
    return std::clamp<int>(LandPurchased / plotsPerTier, 0, landCosts.size() - 1);
}

int miscinfo::LandCost() const {
    return landCosts[CurrentLandTier()];
}

// A missing key is stored with the default, so it will be saved, and a different default passed
// later has no effect.
int miscinfo::GetIntValue(const std::string& keyname, int defaultvalue) {
    return MiscSaveIntsDict.findOrAdd(keyname, defaultvalue);
}

void miscinfo::SetIntValue(const std::string& keyname, int value) {
    MiscSaveIntsDict.findOrAdd(keyname) = value;
}

// A missing key starts from zero.
void miscinfo::AddIntValue(const std::string& keyname, int value) {
    MiscSaveIntsDict.findOrAdd(keyname) += value;
}

// Unlike adding, this creates no key. The floor can also raise a value: 5 less 3 with a floor of 4
// gives 4.
void miscinfo::SubtractIntValue(const std::string& keyname, int value, int floor) {
    if (int* stored = MiscSaveIntsDict.find(keyname)) *stored = std::max(*stored - value, floor);
}

double miscinfo::GetDoubleValue(const std::string& keyname, double defaultvalue) {
    return MiscSaveDoubleDict.findOrAdd(keyname, defaultvalue);
}

void miscinfo::SetDoubleValue(const std::string& keyname, double value) {
    MiscSaveDoubleDict.findOrAdd(keyname) = value;
}

void miscinfo::AddDoubleValue(const std::string& keyname, double value) {
    MiscSaveDoubleDict.findOrAdd(keyname) += value;
}

std::string miscinfo::GetStrValue(const std::string& keyname, const std::string& defaultvalue) {
    return MiscSaveStringDict.findOrAdd(keyname, defaultvalue);
}

void miscinfo::SetStrValue(const std::string& keyname, const std::string& value) {
    MiscSaveStringDict.findOrAdd(keyname) = value;
}
