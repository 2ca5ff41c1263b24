// A whole game, from the title page to the last reward, by input alone.
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/util/lists.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/driving.h"
#include "playtest/proofreader.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;

class Career : public GameTest {
protected:
    // Copies the full list and erases what the save holds as earned, so the rest keeps the order
    // of RewardList. It is worked out afresh on each call.
    static std::vector<std::string> unearned() {
        std::vector<std::string> left = rewards().RewardList;
        std::erase_if(left, [](const std::string& reward) { return contains(save().RewardsEarned, reward); });
        return left;
    }

    void driveRecklesslyOnce() {
        play("bot until /GameState \"driving\"");
        Bot bot(test());
        hitEverything(bot);
        deliver(bot);
    }
};

TEST_F(Career, PaysEveryDebtBuysTheTownAndEarnsEveryReward) {
    constexpr int framesPerLook = 30;
    Proofreader reader;
    // The frame counter lives inside the closure, so the proofreader looks at frames 30, 60, 90
    // and so on, while the money check runs on every frame.
    test().afterFrame = [&reader, frame = 0]() mutable {
        if (++frame % framesPerLook == 0) reader.look();
        ASSERT_GE(save().XXMoney, 0);
    };
    play("bot begin\nbot career 250");
    // The hook holds a reference to the reader and is dropped here, so the later reckless drives
    // are neither proofread nor checked for debt.
    test().afterFrame = nullptr;

    EXPECT_EQ(save().HDebt, 0);
    EXPECT_EQ(save().CCDebt, 0);
    EXPECT_EQ(save().HouseLevel, 2);
    EXPECT_EQ(save().LandPurchased, 48);
    EXPECT_NE(save().CurrentPill, pillactive::none);
    EXPECT_THAT(reader.faults(), IsEmpty());
    // A subset passes with none, some or all of the five missing; any other unearned reward fails.
    EXPECT_THAT(unearned(), IsSubsetOf({"Crash4", "CrashRound1", "CrashRound2", "CrashRound3", "AllRewards"}))
        << "only those for bad driving may be left";

    // A hundred hits take a long order on a wide road.
    for (int runs = 0; runs < 40 && !unearned().empty(); ++runs) driveRecklesslyOnce();
    EXPECT_THAT(unearned(), IsEmpty());

    // A copy, because launch destroys the running game before the comparison below.
    const miscinfo before = save();
    launch();
    play("bot continue 0");
    EXPECT_EQ(save().RewardsEarned, before.RewardsEarned);
    EXPECT_EQ(save().XXMoney, before.XXMoney);
}

} // namespace
