/*
 * Keeps two things in step with the plots: the saved list of residents and the figures that stand
 * outdoors. BuildNHMember changes only the saved list, which it matches to the houses by the
 * plot's id. SetNHIdleChars changes only the figures: it removes the old ones, places residents,
 * and then gives visitors the spots and looks that are left. NHCurrentIdleChars and UsedIdleSpots
 * carry what has been taken from one step to the next.
 */
#include "town/residents/residents.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "core/util/lists.h"
#include "core/util/shuffle.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "town/figures/idlechar.h"
#include "town/plots/plots.h"
#include "town/residents/resident_places.h"
#include "town/residents/resident_rules.h"

#include <fmt/core.h>

namespace {

constexpr int fewestVisitors = 2;
constexpr int mostVisitors = 5;
// The object of the courier's own plot, where no visitor stands.
constexpr std::string_view homePlotObject = "NH Outlinte (4)";
// The housing entry that clears a plot.
constexpr std::string_view noHouse = "nohouse";

// Points into the saved list, so the result must not be kept across anything that adds or removes
// residents.
NHChar* livingOn(const forsalesign& plot) {
    std::vector<NHChar>& all = save().NHCharCurrent;
    const auto found = std::ranges::find(all, plot.UniqueLandID, &NHChar::homearea);
    return found == all.end() ? nullptr : &*found;
}

void logResidentCount() {
    DebugLog("nh char found:" + std::to_string(save().NHCharCurrent.size()), LogLevel::Always);
}

// The name of the object two levels up, which for anything on a plot is the plot's.
std::string placeOf(const Component& mark) {
    const Object* parent = mark.object().parent();
    return parent && parent->parent() ? parent->parent()->name() : "";
}

// The idle spots below an object that no important zone below it touches.
std::vector<nhidlespot*> clearSpots(const Object& root, bool logged) {
    const std::vector<nhimportantzone*> zones = root.collect<nhimportantzone>();
    std::vector<nhidlespot*> spots = root.collect<nhidlespot>();
    // One touching zone rules a spot out. Only zones below the given root count, so a search from
    // a single plot misses a zone on the plot beside it.
    std::erase_if(spots, [&](const nhidlespot* spot) {
        const auto zone = std::ranges::find_if(
            zones, [spot](const nhimportantzone* each) { return each->bounds().overlaps(spot->bounds()); });
        if (zone != zones.end() && logged)
            DevelopmentLog(fmt::format("important overlap {} to {}, il count: {}", (*zone)->object().name(),
                                       spot->object().name(), zones.size()),
                           LogLevel::Always);
        return zone != zones.end();
    });
    return spots;
}

} // namespace

const NHChar* residentOf(const NHCObject& house) {
    const forsalesign* plot = house.object().getAbove<forsalesign>();
    // A preview hangs on the plot without being its current object, and this comparison is what
    // leaves it without a resident.
    return plot && plot->MyCurrentNHObject == &house ? livingOn(*plot) : nullptr;
}

void Residents::configure(Fields& fields) {
    fields.require("MainNHObject", MainNHObject);
    fields.require("characterTemplate", characterTemplate);
}

void Residents::BuildNHMember() const {
    std::vector<NHChar>& all = save().NHCharCurrent;
    // Everyone is marked as leaving, the loop unmarks those whose house stands, and the rest are
    // erased at the end. A resident is tied to the plot and not to the building, so a new house on
    // the same plot keeps its resident.
    for (NHChar& resident : all) resident.HouseExists = false;
    for (const forsalesign* plot : plots().NHZones) {
        const NHCObject* building = plot->MyCurrentNHObject;
        if (!plot->HasBeenPurchased || !building || building->MainTag != NHCOTagOne::housing) continue;
        // The list still holds those about to leave, so a named character who loses a house in
        // this call cannot be drawn for another.
        if (!livingOn(*plot)) all.push_back(drawResident(plot->UniqueLandID, all, texts(), chance()));
        // Looks the resident up again, since push_back may have moved the list. On a cleared plot
        // even a resident just drawn gets false here and is erased below.
        livingOn(*plot)->HouseExists = building->InternalName != noHouse;
    }
    logResidentCount();
    std::erase_if(all, [](const NHChar& resident) { return !resident.HouseExists; });
    logResidentCount();
}

void Residents::SetNHIdleChars() {
    removeCharacters();
    // Residents go first: visitorSpots needs the names of their plots, and visitorLooks needs the
    // figures already placed.
    placeVisitors(visitorSpots(placeResidents()));
}

void Residents::removeCharacters() {
    for (const idlechar* character : NHCurrentIdleChars) character->object().discard();
    NHCurrentIdleChars.clear();
    UsedIdleSpots.clear();
}

idlechar& Residents::addCharacter(Vec2 place) {
    idlechar& character = *scene().instantiate(*characterTemplate, place).get<idlechar>();
    character.SetCenter();
    NHCurrentIdleChars.emplace_back(&character);
    return character;
}

std::vector<std::string> Residents::placeResidents() {
    std::vector<std::string> takenPlaces;
    for (const nhhomemarker* marker : MainNHObject->collect<nhhomemarker>()) {
        const NHChar* resident = residentOf(*marker->MyParent);
        if (!resident) continue;
        std::vector<nhidlespot*> spots = clearSpots(marker->object().getAbove<forsalesign>()->object(), true);
        Shuffle(spots, chance());
        // The front of the shuffled list is a random clear spot. It is noted so that no visitor is
        // put there too.
        if (!spots.empty()) UsedIdleSpots.emplace_back(spots.front());

        // With no clear spot on the plot, the resident stands at the marker by the door.
        idlechar& character = addCharacter((spots.empty() ? marker->object() : spots.front()->object()).position());
        character.IsNHChar = *resident;
        character.CharId = resident->spriteid;
        character.face(MoveDirection::down);
        takenPlaces.push_back(placeOf(*marker));
    }
    return takenPlaces;
}

std::vector<nhidlespot*> Residents::visitorSpots(const std::vector<std::string>& takenPlaces) const {
    std::vector<nhidlespot*> spots = clearSpots(*MainNHObject, false);
    std::erase_if(spots, [&](const nhidlespot* spot) {
        const std::string place = placeOf(*spot);
        // The taken places are compared by object name, so a spot and a house marker must both lie
        // two levels below their plot.
        if (contains(UsedIdleSpots, spot) || place == homePlotObject) return true;
        if (!contains(takenPlaces, place)) return false;
        DevelopmentLog("no random idle at " + place, LogLevel::System);
        return true;
    });
    return spots;
}

std::vector<std::string> Residents::visitorLooks() const {
    std::vector<std::string> worn;
    // Includes residents whose houses are out of view, so no visitor looks like someone who lives
    // here. A resident who has been placed is counted a second time below.
    for (const NHChar& resident : save().NHCharCurrent) worn.push_back(resident.spriteid);
    for (const idlechar* character : NHCurrentIdleChars) worn.push_back(character->CharId);
    return looksLeftBy(worn);
}

void Residents::placeVisitors(std::vector<nhidlespot*> spots) {
    std::vector<std::string> looks = visitorLooks();
    if (spots.empty() || looks.empty()) return;
    // There are never more visitors than spots: a draw of five with three spots left gives three.
    const int visitors = std::min<int>(chance().range(fewestVisitors, mostVisitors + 1), std::ssize(spots));
    Shuffle(spots, chance());
    for (int index = 0; index < visitors && !looks.empty(); ++index) {
        idlechar& visitor = addCharacter(spots[index]->object().position());
        visitor.PossibleCharacters = {chance().pick(looks)};
        // Removes every occurrence, so that no two visitors of one round look alike. If the looks
        // run out first, the loop ends early.
        std::erase(looks, visitor.PossibleCharacters.front());
        visitor.TryActivate(true);
        // Holds only until the next NHDistanceCheck, which sets it by the distance to the courier.
        visitor.CanWander = false;
    }
}
