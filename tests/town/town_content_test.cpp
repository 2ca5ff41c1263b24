// Rules that the town's scenes and texts have to keep, or a player gets stuck or misses something.
#include "core/text/texts.h"
#include "core/util/geometry.h"
#include "engine/scene/template.h"
#include "interface/dialogue/text_box.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/area_warp.h"
#include "town/house/house.h"
#include "town/plots/plots.h"
#include "town_test.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using TownContent = TownTest;

TEST_F(TownContent, AreasOnFootNeverOverlap) {
    launch();
    auto all = areas().AllInteriors;
    std::erase_if(all, [](const restholder* area) { return area->DrivingArea; });
    for (std::size_t first = 0; first < all.size(); ++first)
        for (std::size_t second = 0; second < first; ++second)
            EXPECT_FALSE(all[first]->bounds().value().overlaps(all[second]->bounds().value()))
                << all[first]->name << " and " << all[second]->name;
}

TEST_F(TownContent, EveryOrderHasARestaurantAndStreetsToSearch) {
    launch();
    EXPECT_EQ(areas().AllRestPlazas.size(), 3U);
    for (const PlazaHolder* plaza : areas().AllRestPlazas) {
        const restholder& area = *areas().find(plaza->object().name());
        EXPECT_TRUE(area.Positions.front()->MarkerOnly) << "each drive overwrites its target";
        EXPECT_GE(area.HiddenSpots.size(), 2U);
        EXPECT_FALSE(area.BonusATMSpot.empty() || area.BonusMailboxSpot.empty());
        std::set<std::string> counters;
        for (const AreaWarp* door : area.Positions)
            if (!door->MarkerOnly) counters.insert(areas().find(door->TargetArea)->findMarker("pickup")->restcodename);
        EXPECT_EQ(counters, (std::set<std::string>{"dp", "dude", "eltaco", "slowpolt", "wings", "do"})) << area.name;
    }
    EXPECT_EQ(areas().AllNH.size(), 5U);
    for (const restholder* area : areas().AllNH) {
        EXPECT_TRUE(area->StreetSigns.size() >= 4 && area->StreetSigns.size() <= 8) << area->name;
        for (const DHStreetSign* sign : area->StreetSigns) EXPECT_GE(sign->DropOffSpots.size(), 4U) << sign->origin();
    }
}

TEST_F(TownContent, ThereIsEnoughToBuyOfEveryKind) {
    launch();
    using enum NHCOTagOne;
    std::map<NHCOTagOne, int> entries;
    for (const Template* entry : plots().AllNHCustomObjects) ++entries[entry->get<NHCObject>()->MainTag];
    for (const auto& [kind, least] :
         {std::pair{housing, 11}, {business, 7}, {forest, 5}, {fields, 5}, {fences, 5}, {mailbox, 5}})
        EXPECT_GE(entries[kind], least) << nameOf(kind);
    EXPECT_GE(std::ranges::count_if(plots().NHZones, &forsalesign::FacesRoad), 12);

    std::map<HouseItemType, int> pieces;
    for (const Template* entry : house().AllHouseCustumObjects)
        if (const auto* piece = entry->get<HouseCustumObject>(); !piece->isPlaceholder()) ++pieces[piece->MyType];
    EXPECT_EQ(pieces.size(), 43U);
    for (const auto& [kind, count] : pieces) EXPECT_GE(count, 3) << nameOf(kind);
}

TEST_F(TownContent, ThereAreEnoughPeopleToMeetAndEachHasLines) {
    launch();
    std::set<std::string> looks;
    for (const restholder* area : areas().AllInteriors)
        for (const idlechar* someone : area->MyIdleChars)
            looks.insert(someone->PossibleCharacters.begin(), someone->PossibleCharacters.end());
    EXPECT_GE(looks.size(), 36);
    for (const std::string& look : looks) EXPECT_TRUE(texts().has(look + "_chat3")) << look;
}

TEST_F(TownContent, NothingElseIsInReachDuringADoorVisit) {
    launch();
    for (const restholder* area : areas().AllNH) {
        for (const DHDropOff* house : area->object().collect<DHDropOff>()) {
            const Vec2 stand = house->MCMoveTo->position();
            for (const DHStreetSign* sign : area->StreetSigns)
                EXPECT_GT(distance(stand, sign->object().position()), sign->detectrange) << sign->origin();
            for (const idlechar* someone : area->MyIdleChars)
                EXPECT_FALSE(talkingSide(stand, *someone)) << someone->origin();
        }
    }
}

TEST_F(TownContent, EverythingThatIsSaidFitsTheTextBox) {
    beginFreely();
    for (const textholder& entry : texts().entries()) {
        if (entry.charport.empty() && entry.tags.empty()) continue;
        textBox().reset();
        textBox().ShowTextBox(entry.iname);
        play("expect-fits");
    }
}

} // namespace
