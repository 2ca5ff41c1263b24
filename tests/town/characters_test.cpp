/*
 * Puts people near the courier and checks how they talk, turn, wander and make way. Most tests
 * bring someone to a stretch of empty land, set their fields by hand, then hold a direction or let
 * frames pass. Those about walking check every frame, since a short overlap would not show in the
 * end position.
 */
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
    // Three are already in the save, so this person is the fourth. Talking twice must add the name
    // once.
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
    // The courier covers about a unit a frame, so 70 frames are more than the 30 units between
    // them, and he ends up against the resident before Z is pressed.
    play("key Right down\nframes 70\nkey Right up\nkey Z");
    EXPECT_EQ(label("TextBoxParent", "texttitle"), "Odo");
    EXPECT_EQ(resident.AnimDirection, MoveDirection::left);
    const auto& lines = texts().entries();
    // The text on screen is traced back to its entry, whose tags tell which group the line was
    // drawn from.
    const auto said = std::find_if(lines.begin(), lines.end(),
                                   [&](auto& line) { return line.maintext == label("TextBoxParent", "text"); });
    // Guards the dereference below: a text that matches no entry gives the end.
    ASSERT_NE(said, lines.end());
    EXPECT_EQ(said->TagsToString(), "nhcharangry");
}

TEST_F(Characters, SomeoneAbsentNeitherBlocksNorTalks) {
    beginFreely();
    idlechar& absent = bringSomeone(emptyLand + Vec2{30, 0});
    // With a chance of 0 the draw can't bring them in; the first test passes true instead, to be
    // sure of having someone.
    absent.ChanceActivate = 0;
    absent.TryActivate(false);
    standAt(emptyLand);
    play("key Right down");
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_FALSE(game().chatboxavailable);
    }
    // Sixty frames give the full 60 units, right through the place 30 units ahead, so nothing held
    // him up.
    EXPECT_EQ(courier().position().x, emptyLand.x + 60);
}

TEST_F(Characters, AChatTargetDoesNotBlockADoor) {
    beginFreely();
    enter("Plaza0_dp", "entrance");
    const auto& warps = areas().ActiveInterior->Positions;
    // The first warp with a target area is taken as the way out; the others lead to no area.
    const AreaWarp& exit =
        **std::find_if(warps.begin(), warps.end(), [](auto& warp) { return !warp->TargetArea.empty(); });
    // One unit beyond the door's reach, so that the chat becomes available first. The later step
    // of 2 brings him to DistanceTest - 1, inside it, with the other person still close by.
    const Vec2 outOfRange = exit.position() + Vec2{0, exit.DistanceTest + 1};
    standAt(outOfRange);
    courier().face(MoveDirection::up);
    bringSomeone(outOfRange + Vec2{0, 8});
    step(2);
    ASSERT_TRUE(game().chatboxavailable);

    standAt(outOfRange - Vec2{0, 2});
    // The same button could serve the chat or the door; reaching the plaza shows that the door got
    // the press.
    play("click SM1 enterbutton\nuntil /area \"Plaza0\" 300");
}

TEST_F(Characters, WanderersStayNearTheirPlaceAndOffTheCourier) {
    beginFreely();
    idlechar& wanderer = bringSomeone(emptyLand);
    wanderer.CanWander = true;
    standAt(emptyLand + Vec2{18, 0});
    // Starts as a single point and grows with every place visited, so its size is the whole range
    // of the walk.
    Rect covered{emptyLand, emptyLand};
    for (int frame = 0; frame < 20000; ++frame) {
        step();
        const Vec2 place = wanderer.position();
        covered = covered.joined({place, place});
        ASSERT_FALSE(wanderer.footprint().outline.overlaps(courier().footprint().outline));
    }
    // The lower bounds show that there was wandering in both directions, the upper one that it
    // stayed near.
    EXPECT_GT(covered.size().x, 20);
    EXPECT_GT(covered.size().y, 20);
    EXPECT_LT(std::max(covered.size().x, covered.size().y), 90);
}

// Someone walking about who stands in the courier's way steps to one side, to the open one where a wall stands on the
// other, and the courier walks on. Someone who only stands there is as good as a post.
TEST_F(Characters, SomeoneWalkingAboutStepsOutOfTheCouriersWay) {
    struct Case {
        MoveDirection heading;
        bool wanders;
        // Across the heading from the one in the way, on the side they would first step to.
        bool wallBeside;
    };
    const Case cases[] = {
        {MoveDirection::right, true, false}, {MoveDirection::left, true, true},    {MoveDirection::up, true, false},
        {MoveDirection::down, true, true},   {MoveDirection::right, false, false},
    };
    beginFreely();
    Bot bot(test());
    Vec2 origin = emptyLand;
    for (const Case& walk : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << static_cast<int>(walk.heading) << ", wanders " << walk.wanders
                                        << ", wall beside " << walk.wallBeside);
        // Each case gets its own ground, 200 further on, away from the person and wall the earlier
        // ones left behind.
        origin += Vec2{200, 0};
        const Vec2 ahead = vectorOf(walk.heading);
        idlechar& inTheWay = bringSomeone(origin + ahead * 30);
        inTheWay.CanWander = walk.wanders;
        // At right angles to the heading: up for someone walking left or right, and right for
        // someone walking up or down.
        const Vec2 firstSide = ahead.x != 0 ? Vec2{0, 1} : Vec2{1, 0};
        if (walk.wallBeside) buildWall(inTheWay.position() + firstSide * 20, Vec2{24, 24});
        standAt(origin);
        holdDirection(bot, walk.heading);
        step(240);
        // The bot is shared by all cases, so the direction is let go before the next one.
        holdDirection(bot, MoveDirection::none);
        const Vec2 walked = courier().position() - origin;
        // Only the distance along the heading counts. Heading left, a walk of (-70, 3) gives 70,
        // and the sidestep adds nothing.
        const float headway = walked.x * ahead.x + walked.y * ahead.y;
        // The other person stands 30 ahead, so more than 60 means he got well past and less than
        // 30 that he was stopped in front.
        if (walk.wanders)
            EXPECT_GT(headway, 60);
        else
            EXPECT_LT(headway, 30);
    }
}

// Where the courier stands: in reach of someone's feet, though clear of what stops the courier.
class WalkingAboutBeside : public TownTest, public testing::WithParamInterface<Vec2> {};

// The one walking about walks off the courier, and never across.
TEST_P(WalkingAboutBeside, NobodyWalksAcrossTheCourier) {
    beginFreely();
    idlechar& walker = bringSomeone(emptyLand);
    walker.CanWander = true;
    standAt(emptyLand + GetParam());
    // The collider itself is compared with the courier's footprint, and its bounds are read again
    // each frame as the walker moves.
    const BoxCollider& body = *walker.object().get<BoxCollider>();
    for (int frame = 0; frame < 20000; ++frame) {
        step();
        ASSERT_FALSE(body.bounds().overlaps(courier().footprint().outline));
    }
}

// Above, below, right and left of the walker.
INSTANTIATE_TEST_SUITE_P(Characters, WalkingAboutBeside,
                         testing::Values(Vec2{0, 5.5F}, Vec2{0, -2.5F}, Vec2{8.5F, 1}, Vec2{-8.5F, 1}));

} // namespace
