/*
 * Checks who lives on owned plots, who only visits the neighbourhood, and how the courier meets
 * either. A resident is a saved NHChar in NHCharCurrent and, in the scene, an idlechar whose
 * homearea holds the plot's id; a visitor is an idlechar with an empty homearea. The scene tests
 * first set ownership, by bot commands or by own() and rebuild(), and only then look at the
 * characters. The draw of new residents is tested directly, without any plots.
 */
#include "core/animation/looks.h"
#include "core/text/texts.h"
#include "core/util/geometry.h"
#include "engine/platform/random.h"
#include "home_test.h"
#include "playtest/bot/finds.h"
#include "town/residents/resident_rules.h"

#include <map>
#include <set>

namespace {

using ResidentsTest = HomeTest;

// Null when nobody lives on the plot. Visitors never match a real plot id, as their homearea is
// empty.
idlechar* characterOf(std::string_view plotId) {
    for (idlechar* character : residents().NHCurrentIdleChars)
        if (character->IsNHChar.homearea == plotId) return character;
    return nullptr;
}

TEST_F(ResidentsTest, SomeoneMovesInTalksStaysForANewHouseAndLeavesWithTheLast) {
    beginWith(1000);
    play("bot land kettle5\nbot build kettle5 housecabin");
    ASSERT_EQ(save().NHCharCurrent.size(), 1U);
    // A copy, so it still holds the first resident after later builds change the list.
    const NHChar resident = save().NHCharCurrent.front();
    play("bot build kettle5 housebarn");
    EXPECT_EQ(save().NHCharCurrent.at(0).displayname, resident.displayname);

    comeOutsideAgain();
    idlechar* character = characterOf("kettle5");
    ASSERT_TRUE(character);
    EXPECT_EQ(character->CharId, resident.spriteid);
    // Keeps the character in place while the bot walks up to it.
    character->CanWander = false;
    Bot player(test());
    EXPECT_TRUE(player.playUntil([] { return game().TextDialogueOpen; }, [&] { talkTo(player, *character); }));
    EXPECT_EQ(label("TextBoxParent", "texttitle"), resident.displayname);
    // Finds the entry by the text on screen, since the spoken line is picked by the game; its
    // first tag then shows whose lines it came from.
    const auto line = std::ranges::find(texts().entries(), label("TextBoxParent", "text"), &textholder::maintext);
    EXPECT_EQ(line->tags.at(0), "nhchar" + std::string(nameOf(resident.person)));
    player.sitThroughScenes();

    standAt(plot("kettle5").sign().position());
    standAt(plot("kettle5").object().position() + Vec2{0, -26});
    EXPECT_EQ(label("AreaWarpParent", "text"), resident.displayname + " lives here");

    // The camper comes first in each pass so that there is a resident to lose. In the second pass
    // it follows "nohouse", which emptied the list, so somebody new has to move in.
    for (const char* successor : {"nohouse", "atmnh"}) {
        play("bot build kettle5 housecamper");
        EXPECT_EQ(save().NHCharCurrent.size(), 1U);
        bot(buildOnPlot, "kettle5", successor);
        EXPECT_TRUE(save().NHCharCurrent.empty()) << successor;
    }
    comeOutsideAgain();
    EXPECT_FALSE(characterOf("kettle5"));
}

TEST_F(ResidentsTest, NamedCharactersMoveInOnceAndEveryoneHasLinesAndALook) {
    launch();
    Random random(3);
    std::vector<NHChar> all;
    std::map<NHCharPersonality, int> counts;
    for (int house = 0; house < 200; ++house) {
        // Everyone drawn so far is passed in, which lets a named character be left out once taken.
        all.push_back(drawResident("plot", all, texts(), random));
        ++counts[all.back().person];
        EXPECT_TRUE(isPersonId(all.back().spriteid)) << all.back().spriteid;
    }
    ASSERT_EQ(counts.size(), 14U);
    for (const auto& [person, count] : counts) {
        const std::string key = "nhchar" + std::string(nameOf(person));
        const bool isGeneral = person >= NHCharPersonality::passive && person <= NHCharPersonality::curious;
        // A person is in the map only after being drawn, so a count that isn't above 1 is exactly
        // 1: named characters come once, general ones repeat.
        EXPECT_EQ(count > 1, isGeneral) << key;
        EXPECT_TRUE(texts().has(key + "_chat3")) << key;
    }
    play("expect-nothing-missing");
}

TEST_F(ResidentsTest, VisitorsLookDifferentAndKeepOffPlotsThatAreLivedOn) {
    beginWith(0);
    for (const forsalesign* each : plots().NHZones)
        if (each->UniqueLandID.starts_with("oak") || each->UniqueLandID.starts_with("mill"))
            own({.zoneid = each->UniqueLandID, .mainobjectid = "housecabin"});
    rebuild();
    play("bot goto MainNeighborhood");

    std::set<std::size_t> counts;
    for (int visit = 0; visit < 60; ++visit) {
        // Picks the characters afresh on each pass, without leaving the area.
        residents().SetNHIdleChars();
        std::set<std::string> looks;
        for (const idlechar* visitor : residents().NHCurrentIdleChars) {
            if (!visitor->IsNHChar.homearea.empty()) continue;
            EXPECT_TRUE(looks.insert(visitor->CharId).second);
            for (const std::string& taken : save().LandSectionsOwned)
                EXPECT_GT(distance(visitor->position(), plot(taken).object().position()), 48) << taken;
        }
        // Looks holds one entry per visitor, so the difference is the number of residents. Two
        // visitors alike would also raise it above 15.
        EXPECT_EQ(residents().NHCurrentIdleChars.size() - looks.size(), 15U);
        counts.insert(looks.size());
    }
    // Equality asks for both: no visit has fewer than 2 or more than 5 visitors, and each number
    // between turns up within the 60.
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4, 5}));
}

TEST_F(ResidentsTest, ResidentsCanBeWalkedThroughButVisitorsStandInTheWay) {
    beginWith(0);
    own({.zoneid = "kettle5", .mainobjectid = "housecabin"});
    rebuild();
    play("bot goto MainNeighborhood");
    for (const bool resident : {true, false}) {
        const auto found = std::ranges::find_if(residents().NHCurrentIdleChars, [resident](const idlechar* each) {
            // True for a filled homearea when a resident is wanted, and for an empty one when a
            // visitor is.
            return each->IsNHChar.homearea.empty() != resident;
        });
        ASSERT_NE(found, residents().NHCurrentIdleChars.end());
        idlechar& someone = **found;
        someone.CanWander = false;
        someone.object().setPosition(emptyLand + Vec2{30, 0});
        standAt(emptyLand);
        play("key Right down\nframes 60\nkey Right up");
        // The character stands 30 along a walk of 60, so only an unhindered courier ends exactly
        // at 60.
        EXPECT_EQ(courier().position().x == emptyLand.x + 60, resident) << (resident ? "resident" : "visitor");
        // Out of the path, so that the second pass meets the visitor alone.
        someone.object().setPosition(emptyLand + Vec2{0, 400});
    }
}

// The parameter says which of the two farthest plots has the house.
class FarPlots : public HomeTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, FarPlots, testing::Values(0, 1));

TEST_P(FarPlots, PayAndHaveTheirResidentAfterADelivery) {
    beginWith(0);
    const Vec2 door = areas().find(AreaName::Home)->findMarker("mchouseentrance")->position();
    // A copy, so sorting and swapping leave the area's own list as it was.
    std::vector<Handle<forsalesign>> land = areas().find(AreaName::Home)->LandForSale;
    std::ranges::sort(land, std::greater{},
                      [door](const forsalesign* each) { return distance(each->object().position(), door); });
    EXPECT_LE(distance(land[0]->object().position(), door), 530);
    // The house goes on land[1]: after the swap for 0 that is the farthest plot, for 1 the second
    // farthest.
    if (GetParam() == 0) std::swap(land[0], land[1]);
    own({.zoneid = land[0]->UniqueLandID, .mainobjectid = "atmnh"});
    own({.zoneid = land[1]->UniqueLandID, .mainobjectid = "housecabin"});
    rebuild();
    save().ATMCountdown = 1;

    // Leaving from the far side has both switched off when the run begins.
    play("bot sign meadow3\nframes 60");
    ASSERT_FALSE(land[1]->MyCurrentNHObject->isLive());
    play("bot deliver\nbot goto MainNeighborhood");
    EXPECT_TRUE(characterOf(land[1]->UniqueLandID));
    // Read after the delivery, so its pay doesn't count toward the gain from the pickup.
    const double before = save().XXMoney;
    EXPECT_TRUE(bot(pickUpSomething));
    EXPECT_GE(save().XXMoney - before, 19.99);
}

} // namespace
