#include "core/text/texts.h"
#include "core/util/lists.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "town/areas/area_moves.h"
#include "town_test.h"

namespace {

using Characters = TownTest;

TEST_F(Characters, AChatCountsEachPersonOnceAndTheFourthEarnsAReward) {
    beginFreely();
    enter("Plaza0_dp", "entrance");
    save().CharactersSpokenTo = {"a", "b", "c"};
    idlechar& someone = *areas().ActiveInterior->MyIdleChars.at(0);
    someone.TryActivate(true);
    Bot bot(test());
    talkTo(bot, someone);
    talkTo(bot, someone);
    EXPECT_EQ(save().CharactersSpokenTo, (std::vector<std::string>{"a", "b", "c", someone.CharId}));
    EXPECT_TRUE(contains(save().RewardsEarned, "Chat1"));
    play("expect-has /buttons/SM1 \"enterbutton\"");
}

TEST_F(Characters, AResidentTurnsToTheCourierAndSpeaksByNameAndPersonality) {
    beginFreely();
    idlechar& resident = bringSomeone(emptyLand + Vec2{30, 0});
    resident.IsNHChar = {.homearea = "plot", .person = NHCharPersonality::angry, .displayname = "Odo"};
    standAt(emptyLand);
    play("key Right down\nframes 70\nkey Right up\nkey Z");
    EXPECT_EQ(label("TextBoxParent", "texttitle"), "Odo");
    EXPECT_EQ(resident.AnimDirection, MoveDirection::left);
    const auto& lines = texts().entries();
    const auto said = std::find_if(lines.begin(), lines.end(),
                                   [&](auto& line) { return line.maintext == label("TextBoxParent", "text"); });
    ASSERT_NE(said, lines.end());
    EXPECT_EQ(said->TagsToString(), "nhcharangry");
}

TEST_F(Characters, SomeoneAbsentNeitherBlocksNorTalks) {
    beginFreely();
    idlechar& absent = bringSomeone(emptyLand + Vec2{30, 0});
    absent.ChanceActivate = 0;
    absent.TryActivate(false);
    standAt(emptyLand);
    play("key Right down");
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_FALSE(game().chatboxavailable);
    }
    EXPECT_EQ(courier().position().x, emptyLand.x + 60);
}

TEST_F(Characters, AChatTargetDoesNotBlockADoor) {
    beginFreely();
    enter("Plaza0_dp", "entrance");
    const auto& warps = areas().ActiveInterior->Positions;
    const AreaWarp& exit =
        **std::find_if(warps.begin(), warps.end(), [](auto& warp) { return !warp->TargetArea.empty(); });
    const Vec2 outOfRange = exit.position() + Vec2{0, exit.DistanceTest + 1};
    standAt(outOfRange);
    courier().face(MoveDirection::up);
    bringSomeone(outOfRange + Vec2{0, 8});
    step(2);
    ASSERT_TRUE(game().chatboxavailable);

    standAt(outOfRange - Vec2{0, 2});
    play("click SM1 enterbutton\nuntil /area \"Plaza0\" 300");
}

TEST_F(Characters, WanderersStayNearTheirPlaceAndOffTheCourier) {
    beginFreely();
    idlechar& wanderer = bringSomeone(emptyLand);
    wanderer.CanWander = true;
    standAt(emptyLand + Vec2{18, 0});
    Rect covered{emptyLand, emptyLand};
    for (int frame = 0; frame < 20000; ++frame) {
        step();
        const Vec2 place = wanderer.position();
        covered = covered.joined({place, place});
        ASSERT_FALSE(wanderer.footprint().outline.overlaps(courier().footprint().outline));
    }
    EXPECT_GT(covered.size().x, 20);
    EXPECT_GT(covered.size().y, 20);
    EXPECT_LT(std::max(covered.size().x, covered.size().y), 90);
}

} // namespace
