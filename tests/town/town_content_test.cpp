// Rules that the town's scenes and texts have to keep, or a player gets stuck or misses something.
#include "core/text/texts.h"
#include "core/util/geometry.h"
#include "interface/dialogue/text_box.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town_test.h"

#include <set>

namespace {

using TownContent = TownTest;

// Each pair is compared once, since second stays below first: three areas give 1-0, 2-0 and 2-1.
// The list is copied because the driving areas are struck from it, which must not reach the town's
// own list.
TEST_F(TownContent, AreasOnFootNeverOverlap) {
    launch();
    auto all = areas().AllInteriors;
    std::erase_if(all, [](const restholder* area) { return area->DrivingArea; });
    for (std::size_t first = 0; first < all.size(); ++first)
        for (std::size_t second = 0; second < first; ++second)
            EXPECT_FALSE(all[first]->bounds().value().overlaps(all[second]->bounds().value()))
                << all[first]->name << " and " << all[second]->name;
}

// Looks are gathered in a set, so one that several people can wear counts once toward the 36.
TEST_F(TownContent, ThereAreEnoughPeopleToMeetAndEachHasLines) {
    launch();
    std::set<std::string> looks;
    for (const restholder* area : areas().AllInteriors)
        for (const idlechar* someone : area->MyIdleChars)
            looks.insert(someone->PossibleCharacters.begin(), someone->PossibleCharacters.end());
    EXPECT_GE(looks.size(), 36);
    for (const std::string& look : looks) EXPECT_TRUE(texts().has(look + "_chat3")) << look;
}

// Measured from the spot each house sends the courier to. A sign exactly at its detectrange fails
// too, since the distance has to be greater.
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

// Entries with neither a portrait nor tags are passed over. The box is reset before each text, so
// that none is judged in the state the previous one left.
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
