/*
 * Checks the items that lie about on runs, and those that a cash machine or mailbox on a plot
 * gives. The fixture writes a number of deliveries into a save, launches again from it and lets
 * the bot reach a restaurant plaza, since the deliveries done decide whether anything may appear.
 * From there the tests lay items themselves or let chance do it, pick them up by input or by bot,
 * and read the save, the labels and the lists of finds().
 */
#include "core/util/lists.h"
#include "engine/platform/random.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/finds.h"
#include "playtest/bot/menu.h"
#include "playtest/screen.h"
#include "town/finds/find_rules.h"
#include "town/finds/finds.h"
#include "town/finds/hidden_item.h"
#include "town/plots/forsalesign.h"
#include "town/plots/plots.h"
#include "town/story/story_scenes.h"
#include "town/town_test.h"

namespace {

class Finding : public TownTest {
protected:
    void beginAfter(int deliveries) {
        begin();
        save().StoryLevel = 4;
        save().AllDeliveryScore.assign(deliveries, 10);
        // The edited save must be written before the launch, which destroys this game; continuing
        // slot 0 then reads it back.
        game().SubmitMiscInfo();
        launch();
        play("bot continue 0");
    }

    void arriveOnARun() {
        beginAfter(4);
        // Marks the lesson as given, so that it doesn't come in between on this run.
        save().HiddenItemTutorial = true;
        play("bot until /labels/TopPanel/ordercount1 \"Order 1 of 1\"\nuntil /IgnoreInput false");
        ASSERT_TRUE(game().area.RestPlaza);
    }

    void takeEverything() {
        Bot bot(test());
        // The call does the work and tells whether anything was taken, so the body stays empty and
        // the loop ends at the first vain try.
        while (pickUpSomething(bot)) {
        }
    }

    // Those for sale, the nearest first.
    static std::vector<std::string> plotsFromTheDoor() {
        std::vector<forsalesign*> found = areas().ActiveInterior->object().collectEvenInactive<forsalesign>();
        // Measured from where the courier stands now, so call this just after he has come out of
        // the door. The front is then the nearest plot and the back the farthest.
        std::ranges::sort(found, {}, [](const forsalesign* plot) { return courier().distanceTo(plot->object()); });
        std::vector<std::string> ids;
        for (const forsalesign* plot : found)
            if (plot->UniqueLandID != Plots::homePlotId) ids.push_back(plot->UniqueLandID);
        return ids;
    }

    // Counts every active spot of the area, bonus spots as well as hidden items.
    static int lyingIn(const restholder& area) {
        return static_cast<int>(
            std::ranges::count_if(area.pickUpSpots(), [](HiddenItem* spot) { return spot->isactive; }));
    }
};

class FindingOn : public Finding, public testing::WithParamInterface<PlatformKind> {};

} // namespace

TEST(FindRules, MoneyFollowsThePayAndCarTitlesRunOut) {
    // The fixed seed gives the same draws on every run, so the exact ends below can't come and go.
    Random random(1);
    DeliverOrder order;
    for (const auto& [pay, least, most] : {std::tuple{10.5F, 7, 15}, {1.0F, 2, 2}}) {
        order.TotalPay = pay;
        std::vector<int> amounts(500);
        for (int& amount : amounts) amount = drawMoney(&order, random);
        // Equality asks for more than a range: among the 500 draws both ends must turn up. A pay
        // of 1.0 leaves just one amount, 2.
        EXPECT_EQ(std::ranges::min(amounts), least);
        EXPECT_EQ(std::ranges::max(amounts), most);
    }
    // The steps lie at the fourth and the eighth find: 3 still gives two titles, 4 to 7 one, and 8
    // none. The other 25 parts stay, so 3 finds give a list of 27.
    for (const auto& [found, titles] : {std::pair{3, 2}, {4, 1}, {7, 1}, {8, 0}}) {
        EXPECT_EQ(std::ranges::count(partList(found), itemtype::hiddencartitle), titles);
        EXPECT_EQ(std::ssize(partList(found)), 25 + titles);
    }
}

TEST_P(FindingOn, TheLessonComesOnceAtTheFourthDepartureAndItsItemsCanBeTaken) {
    options.platform = GetParam();
    // Two deliveries in the save and one by the bot make three, so the next departure is the
    // fourth.
    beginAfter(2);
    play("bot deliver");
    EXPECT_FALSE(save().HiddenItemTutorial);

    // Stops with the dialogue open, while the mentor is there and the navigation is hidden.
    play("bot until /StoryMode true\nuntil /TextDialogueOpen true");
    EXPECT_EQ(save().deliveries(), 3);
    EXPECT_TRUE(mentor().object().isActive());
    EXPECT_FALSE(game().navgpsshown);
    play("bot until /StoryMode false");
    EXPECT_TRUE(game().navgpsshown);

    ASSERT_EQ(finds().CurrentHiddenItems.size(), 2U);
    // The amount is added up before anything is taken. The check below is a lower bound, since
    // takeEverything may also empty bonus spots.
    const double money = save().XXMoney + finds().CurrentHiddenItems[0]->itemCount;
    takeEverything();
    EXPECT_GE(save().XXMoney, money);
    EXPECT_EQ(save().HiddenItemsFound, 2);
    EXPECT_TRUE(contains(save().RewardsEarned, "hidden1"));
    EXPECT_EQ(std::ranges::count(save().Messages, "foundupgradeitem", &Gmessage::idname), 1);

    play("bot deliver");
    // The next run is played from the save, which shows that the lesson's flag was kept. playUntil
    // must come back false: the delivery ends without story mode.
    launch();
    play("bot continue 0");
    Bot bot(test());
    EXPECT_FALSE(bot.playUntil([] { return game().StoryMode; }, [&] { deliver(bot); }));
    play("expect-nothing-missing");
}

INSTANTIATE_TEST_SUITE_P(Devices, FindingOn, testing::Values(PlatformKind::Linux, PlatformKind::Android));

TEST_F(Finding, ItemsComeAsOftenAsLuckSaysAndNotBeforeTheFifthDelivery) {
    arriveOnARun();
    const restholder& plaza = *areas().ActiveInterior;
    const auto perHundredArrivals = [&] {
        constexpr int arrivals = 4000;
        std::pair<double, double> found;
        for (int i = 0; i < arrivals; ++i) {
            finds().CreateHiddenItems(false);
            // An arrival with items lays two of them, so the factor 50 turns items into arrivals
            // out of a hundred: 800 lucky arrivals of 4000 lay 1600 items, and 1600 * 50 / 4000 =
            // 20.
            found.first += static_cast<double>(finds().CurrentHiddenItems.size()) * 50 / arrivals;
            // What lies there beyond the hidden items is the bonus spots, put on the same scale.
            found.second += (lyingIn(plaza) - static_cast<double>(finds().CurrentHiddenItems.size())) * 50 / arrivals;
        }
        return found;
    };
    for (const auto& [luck, pill, items, bonus] :
         {std::tuple{0, pillactive::none, 20, 25}, {5, pillactive::lucky, 40, 35}}) {
        save().UpLuck = luck;
        save().CurrentPill = pill;
        const auto [itemsSeen, bonusSeen] = perHundredArrivals();
        EXPECT_NEAR(itemsSeen, items, 1.5);
        EXPECT_NEAR(bonusSeen, bonus, 1.5);
    }
    // Clears what the last draw left on the ground, as leftovers would be counted. With three
    // scores exactly nothing may appear.
    finds().reset();
    save().AllDeliveryScore.resize(3);
    EXPECT_EQ(perHundredArrivals(), std::pair(0.0, 0.0));
}

TEST_F(Finding, TwoItemsTakenAtOnceAreOneFindAndABonusSpotIsNone) {
    arriveOnARun();
    // With true the items are laid for certain, where false leaves it to the draw.
    finds().CreateHiddenItems(true);
    const restholder& plaza = *areas().ActiveInterior;
    HiddenItem& coins = *finds().CurrentHiddenItems[0];
    HiddenItem& part = *finds().CurrentHiddenItems[1];
    coins.TurnOn(true, nullptr, itemtype::undefined, 12);
    part.TurnOn(false, nullptr, itemtype::fuelupgrade);
    // Both items now share one place, so the courier reaches them together.
    part.object().setPosition(coins.object().position());
    plaza.BonusATMSpot[0]->TurnOn(true, nullptr, itemtype::undefined, 40);
    save().XXMoney = 0;

    standAt(plaza.BonusATMSpot[0]->object().position());
    EXPECT_NE(label("AreaWarpParent", "text").find("$40.00"), std::string::npos);
    press(Action::Confirm);
    // The bonus pays its 40 but doesn't count as a find.
    EXPECT_EQ(save().HiddenItemsFound, 0);

    standAt(coins.object().position());
    press(Action::Confirm);
    // One press for each item; together they still raise the count by only one. The money is 40 +
    // 12 = 52.
    press(Action::Confirm);
    EXPECT_EQ(label("TopPanel", "money"), "$52.00");
    EXPECT_EQ(save().InvItemCount(itemtype::fuelupgrade), 1);
    EXPECT_EQ(save().HiddenItemsFound, 1);
}

TEST_F(Finding, TheNoticeLeavesALaterPromptUp) {
    arriveOnARun();
    finds().CreateHiddenItems(true);
    // By now the notice about the items is up. The prompt of the item then replaces it, and must
    // still be there 300 frames later, when the notice would have gone.
    step(70);
    EXPECT_NE(label("AreaWarpParent", "text"), "");
    standAt(finds().CurrentHiddenItems[0]->object().position());
    step(300);
    EXPECT_NE(label("AreaWarpParent", "text"), "");
}

TEST_F(Finding, ByTouchTheBotTakesAnItemWhoseButtonSomeonePassingByTookAway) {
    options.platform = PlatformKind::Android;
    arriveOnARun();
    finds().CreateHiddenItems(true);
    const HiddenItem& coins = *finds().CurrentHiddenItems[0];
    const Vec2 place = coins.object().position();
    standAt(place);
    courier().face(MoveDirection::up);
    idlechar& passerBy = bringSomeone(place + Vec2{0, 8});
    step(2);
    ASSERT_TRUE(game().chatboxavailable);
    // The chat had taken over the button. With the person gone the courier still stands on the
    // item but has no button to touch, and the bot has to manage from there.
    passerBy.object().setPosition(place + Vec2{0, 200});
    step(2);
    ASSERT_FALSE(canClick("SM1", "enterbutton"));

    Bot bot(test());
    EXPECT_TRUE(pickUpSomething(bot));
    EXPECT_FALSE(coins.isactive);
}

TEST_F(Finding, BeginningAGameTakesEverythingOffTheGround) {
    arriveOnARun();
    finds().CreateHiddenItems(true);
    const restholder& plaza = *areas().ActiveInterior;
    // A bonus spot is lit as well, so that both kinds must be cleared.
    plaza.BonusMailboxSpot[0]->TurnOn(false);
    {
        Bot bot(test());
        openMenu(bot);
        saveAndQuit(bot);
    }
    // Begins within the running game, without a launch, so the plaza is still the same object and
    // can be counted.
    play("bot begin");
    EXPECT_EQ(lyingIn(plaza), 0);
    EXPECT_FALSE(game().navgpsshown);
}

TEST_F(Finding, TheFarthestPlotsCashMachinePaysEveryFourthRun) {
    beginAfter(2);
    save().XXMoney = 1000;
    play("bot goto MainNeighborhood");
    const std::string plot = plotsFromTheDoor().back();
    play("bot land " + plot + "\nbot build " + plot + " atmnh");

    // Three runs bring nothing and the fourth fills the machine, seen each time on coming back to
    // the neighborhood.
    play("bot deliver 3\nbot goto MainNeighborhood");
    EXPECT_TRUE(finds().NHHiddenItems.empty());
    play("bot deliver\nbot goto MainNeighborhood");
    ASSERT_EQ(finds().NHHiddenItems.size(), 1U);
    const int amount = save().DailyATMCount;
    EXPECT_GE(amount, 20);
    // Going in and out again must not draw a new amount.
    for (int visit = 0; visit < 3; ++visit) {
        play("bot goto MCHouse_0_F1\nbot goto MainNeighborhood");
        EXPECT_EQ(finds().NHHiddenItems.at(0)->itemCount, amount);
    }

    const double money = save().XXMoney;
    const int found = save().HiddenItemsFound;
    takeEverything();
    EXPECT_EQ(save().XXMoney, money + amount);
    // Like a bonus spot, the machine pays without counting as a find. Emptying it also starts the
    // countdown again at 4 and sets the amount to -1.
    EXPECT_EQ(save().HiddenItemsFound, found);
    EXPECT_EQ(std::tie(save().ATMItemActive, save().ATMCountdown, save().DailyATMCount), std::tuple(false, 4, -1));
}

TEST_F(Finding, TheHomeMailboxKeepsItsPartWhenBuiltOver) {
    beginAfter(2);
    save().XXMoney = 1000;
    // The part is put into the save directly, so no draw is involved.
    save().MailBoxItemActive = true;
    save().DailyMailboxitem = itemtype::bagupgrade;
    play("bot goto MainNeighborhood");
    const std::string plot = plotsFromTheDoor().front();
    // Starts with a line break because it is appended to another command. The item is laid on
    // coming out of the house, not on building.
    const std::string comeOutAgain = "\nbot goto MCHouse_0_F1\nbot goto MainNeighborhood";
    play("bot land " + plot + "\nbot build " + plot + " mailboxnh" + comeOutAgain);
    EXPECT_EQ(finds().NHHiddenItems.size(), 1U);
    // Building over the mailbox takes the item off the ground, but the save keeps the part, which
    // the rebuilt mailbox offers again.
    play("bot build " + plot + " landscaping\nframes 90");
    EXPECT_TRUE(finds().NHHiddenItems.empty());

    play("bot build " + plot + " mailboxnh" + comeOutAgain);
    takeEverything();
    EXPECT_EQ(save().InvItemCount(itemtype::bagupgrade), 1);
    EXPECT_FALSE(save().MailBoxItemActive);
    // A part from the mailbox brings no message, unlike one found on a run.
    EXPECT_EQ(std::ranges::count(save().Messages, "foundupgradeitem", &Gmessage::idname), 0);
}
