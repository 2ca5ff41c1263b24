/*
 * Drives rewards, inventory, dealer and walk tables through a launched game and reads the outcome
 * from its save record. The fixture gives each test the same single car, so car totals don't
 * depend on which starting car was drawn. Calls to AddReward, AcceptReject and TimeTick can set
 * off further rewards, which is why several tests look at messages, cars and earned ids together.
 */
#include "core/animation/walk_tables.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class CoreTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        save().CurrentCars = {{"HC"}};
    }
};

TEST_F(CoreTest, ARewardIsGrantedOnceAndBringsItsCar) {
    std::vector<std::string> announced;
    rewards().rewardEarned.connect([&](const std::string& id) { announced.push_back(id); });
    // The order uses the car at index 0. The reward's car is added at the back, so the index still
    // means the HC afterwards.
    game().orderCarIndex = 0;
    rewards().AddReward("Deliver5");
    rewards().AddReward("Deliver5");
    EXPECT_THAT(announced, ElementsAre("Deliver5", "CarTotal1"));
    EXPECT_EQ(save().CurrentCars.back().CarId, "TC2");
    EXPECT_EQ(save().Messages.at(0).idname, "carunlocktextTC2");
    EXPECT_EQ(game().OrderActiveCar()->CarId, "HC");
}

TEST_F(CoreTest, EverythingThatCanBeEarnedHasItsTexts) {
    ASSERT_EQ(rewards().RewardList.size(), 75);
    // These titles are stocked in advance, and the empty inventory checked below shows that
    // granting the rewards used them up.
    for (int title = 0; title < 9; ++title) rewards().AddInvItem(itemtype::hiddencartitle, 1);
    for (const std::string& id : rewards().RewardList) {
        EXPECT_TRUE(texts().has("rw" + id)) << id;
        // AllRewards is left out because it has to arrive by itself, and last, once the other 74
        // are earned.
        if (id != "AllRewards") rewards().AddReward(id);
    }
    EXPECT_EQ(save().RewardsEarned.size(), 75);
    EXPECT_EQ(save().RewardsEarned.back(), "AllRewards");
    EXPECT_EQ(save().CurrentCars.size(), 17);
    EXPECT_TRUE(save().InvItem.empty());
    for (const Gmessage& message : save().Messages)
        for (const std::string& key : {message.title, message.messagebody, message.sender})
            EXPECT_TRUE(texts().has(key)) << key;
    for (const std::string_view id : allCarIds()) EXPECT_TRUE(texts().has("car_" + std::string(id))) << id;
}

TEST_F(CoreTest, TheAcceptanceWindowSlides) {
    for (const bool answer : {true, false, true}) rewards().AcceptReject(answer);
    // Two of three is 66.67 percent, and the fraction is dropped.
    EXPECT_EQ(save().AcceptRate, 66);
    // These make 16 answers, 15 of them accepted, which isn't enough yet. The next acceptance
    // brings the title and its car, and a single refusal takes the title away again.
    for (int answer = 0; answer < 13; ++answer) rewards().AcceptReject(true);
    EXPECT_FALSE(save().TopZumbo);
    rewards().AcceptReject(true);
    EXPECT_TRUE(save().TopZumbo && save().ownsCar("TS2"));
    rewards().AcceptReject(false);
    EXPECT_FALSE(save().TopZumbo);
}

TEST_F(CoreTest, ItemsStackAndEmptyStacksGo) {
    rewards().AddInvItem(itemtype::speedupgrade, 2);
    rewards().AddInvItem(itemtype::speedupgrade, 2);
    EXPECT_EQ(save().InvItemCount(itemtype::speedupgrade), 4);
    // Asking for 5 of 4 empties the stack and removes it instead of leaving a negative count.
    save().RemoveInvItem(itemtype::speedupgrade, 5);
    EXPECT_TRUE(save().InvItem.empty());
}

TEST_F(CoreTest, MidnightRestocksTheDealerAndNoticesASettledCard) {
    // The larger debt has to come first, since a reward once earned stays. A debt of exactly 1.0
    // counts as settled.
    for (const double debt : {1.01, 1.0}) {
        save().CCDebt = debt;
        save().CurrentHour = 23;
        // Sixty minutes from 23 o'clock pass midnight whatever the minute is.
        game().TimeTick(60);
        EXPECT_EQ(save().RewardsEarned.size(), debt <= 1 ? 1 : 0);
    }
    EXPECT_EQ(save().CarsForSale.size(), 4);
}

TEST_F(CoreTest, EveryWalkTableHasAllItsPictures) {
    // Without this count an empty table would pass the loops below unchecked.
    ASSERT_EQ(walkTables().AllCharSprites.size(), 80);
    for (const auto& [id, table] : walkTables().AllCharSprites)
        for (int direction = 0; direction <= static_cast<int>(MoveDirection::none); ++direction)
            for (int frame = 0; frame <= SpriteAnimationHolder::lastFrame; ++frame)
                ASSERT_NE(walkTables().sprite(id, MoveDirection{direction}, frame), nullptr) << id;
}

} // namespace
