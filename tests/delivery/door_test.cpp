/*
 * Plays delivery runs through the simulated game and checks what happens at the sign, at the
 * customer's door, on the results panel and back home. A test begins a run, plays on until some
 * state is reached, sets saved values or an order's fields by hand, and then compares labels,
 * results lines and saved data. The order matters: upgrades and ratings are set before the step
 * that uses them, and amounts to compare with are noted before they change.
 */
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "delivery/door/customer_talk.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_rules.h"
#include "delivery/run_test.h"
#include "playtest/bot/door.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"

namespace {

TEST_F(RunTest, ReadingTakesTimeAndWrongHousesCostRating) {
    begin();
    playUntilOnFootIn(gamestate::dropoff);
    // Set before the first reading, since both readings below are expected to take 0.8 of their
    // full time: 144 frames instead of 180 at the sign, 240 instead of 300 at the house.
    save().UpPer = 5;
    Bot bot(test());
    // Counts the frames until input is accepted again. If interact began no reading, the loop ends
    // at once and the result is 1, far from what the callers expect.
    const auto framesToRead = [&] {
        int frames = 1;
        for (interact(bot); values.IgnoreInput; step()) ++frames;
        return frames;
    };

    const DHStreetSign& sign = *areas().ActiveInterior->StreetSigns.front();
    approach(bot, "the sign", sign.object().position(), sign.detectrange, [] { return game().DHSignIsClose; });
    EXPECT_NEAR(framesToRead(), 180 * 0.8, 2);
    EXPECT_EQ(label("TopPanel", "addresstext"), sign.DisplayText);

    // A house that is not the address: spot 0, unless that is the right one, in which case spot 1.
    const DHDropOff& other = *sign.DropOffSpots[sign.DropOffSpots[0]->IsAdress ? 1 : 0];
    approach(bot, other);
    EXPECT_NEAR(framesToRead(), 300 * 0.8, 2);
    // The wrong house has been read already, so a second try starts neither a reading nor a
    // handover.
    interact(bot);
    EXPECT_FALSE(game().fooddropprogress || values.IgnoreInput);

    playUntilResults();
    EXPECT_EQ(line(6), "-0.01");
    EXPECT_FALSE(contains(save().RewardsEarned, "PerfectAddress"));
}

// The interact button says what Confirm does at the sign, and goes dark when the courier walks out of its reach.
TEST_F(RunTest, TheSignsButtonIsLitOnlyWhereConfirmReadsIt) {
    begin();
    playUntilOnFootIn(gamestate::dropoff);
    Bot bot(test());
    const DHStreetSign& sign = *areas().ActiveInterior->StreetSigns.front();
    const auto offersReading = [this] {
        return state("/buttons/SM1").find("enterbutton") != std::string::npos &&
               label("SM1", "entertext") == texts().FindText("readaddress");
    };

    approach(bot, "the sign", sign.object().position(), sign.detectrange, [] { return game().DHSignIsClose; });
    ASSERT_TRUE(offersReading());
    // The walk ends on the first frame out of reach, so Confirm is tried right at the border,
    // where a late update of the button would show.
    play("key Down down");
    stepUntil([] { return !game().DHSignIsClose; });
    play("key Down up\nframes 2\nkey Z\nframes 2");
    EXPECT_FALSE(offersReading());
    EXPECT_FALSE(values.IgnoreInput) << "Confirm began a reading out of reach";

    play("key Up down");
    stepUntil([] { return game().DHSignIsClose; });
    play("key Up up\nframes 2");
    EXPECT_TRUE(offersReading());
    play("key Z\nframes 2");
    EXPECT_TRUE(values.IgnoreInput) << "Confirm began no reading in reach";
}

TEST_F(RunTest, BadAnswersCostRatingAndTheRepliesComeFromTheCustomer) {
    begin();
    playUntil([] { return customerTalk().awaitsAnswer(); });
    const std::string customer = customerName(*game().activeOrder());
    // Answers wrongly wherever the right name stands: the top option is taken unless it holds the
    // customer's name.
    press(label("TopPanel", "csoption0text") == customer ? Action::Cancel : Action::TopButton);
    EXPECT_FLOAT_EQ(save().CustomerRating, -0.0125F);
    stepUntil([] { return game().TextDialogueOpen; });
    EXPECT_EQ(label("TextBoxParent", "texttitle"), customer);

    // Sixteen used greetings, 0 to 7 twice over. By the time the list is down to four entries the
    // rating has lost another 0.0125.
    save().GreetingsUsed = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};
    playUntil([] { return save().GreetingsUsed.size() == 4; });
    EXPECT_FLOAT_EQ(save().CustomerRating, -0.025F);
}

TEST_F(RunTest, TheMoneyGainedIsWhatThePanelWorksOutTo) {
    beginPastFirstRun();
    save().CustomerRating = 4.99F;
    save().EducationLevel = 3;
    save().UpHiddenTip = save().UpChar = 25;
    game().Settings.gpsenabled = false;
    playUntil([] { return resultsPanel().isWriting(); });
    // Noted while the panel still writes, before the pay is added; a later reading would make the
    // gain below come out too small.
    const double before = save().XXMoney;
    step(100);
    EXPECT_NE(line(2), "");
    EXPECT_EQ(line(3), "");
    stepUntil([] { return resultsPanel().awaitsClosing(); });

    // With a zero here the sum below would hold even if that figure were left out of the pay.
    ASSERT_GT(figure(10) * figure(11), 0);
    double pay = figure(9) + figure(10) + figure(11);
    // The bonuses multiply one after another: a pay of 10 with 10% and 20% becomes 10 * 1.1 * 1.2
    // = 13.2, not 13.
    for (const int bonus : {12, 13, 14, 15}) pay *= 1 + figure(bonus) / 100;
    EXPECT_NEAR(figure(18), pay - figure(16) - figure(17), 0.04);
    EXPECT_NEAR(save().XXMoney - before, figure(18), 0.005);
    EXPECT_EQ(line(8), "5.00");
    play("expect-fits\nbot deliver");
    EXPECT_TRUE(contains(save().RewardsEarned, "perfectscore"));
}

TEST_F(RunTest, HoldingConfirmWritesAllLinesAtOnceButDoesNotCloseThem) {
    begin();
    playUntil([] { return game().dhresultsopen; });
    play("key Z down");
    stepUntil([&] { return !line(0).empty(); });
    EXPECT_NE(line(18), "");
    // Confirm is still held from writing the lines, so the panel must stay for 30 frames and close
    // only on a fresh press.
    play("frames 30\nexpect /dhresultsopen true\nkey Z up\nframes 1\nkey Z\nexpect /dhresultsopen false");
}

TEST_F(RunTest, LettersComeWhenTheirCountdownsRunOut) {
    begin();
    // Dad's countdown ends with the first delivery and Mom's with the second, and the newest
    // message stands first, so Mom's letter comes before Dad's.
    save().DadNote = 1;
    save().MomNote = 2;
    play("bot deliver 2");
    std::vector<std::string> inbox;
    for (const Gmessage& message : save().Messages) inbox.push_back(message.idname);
    // Messages about cars and finds may come in between and are not what is checked.
    std::erase_if(inbox, [](const std::string& id) { return id.starts_with("carunlock") || id.starts_with("found"); });
    EXPECT_EQ(inbox, (std::vector<std::string>{"momtext1", "dadtext1", "test0"}));
    EXPECT_EQ(save().DadNote, 0);
}

TEST_F(RunTest, BackInTheLivingRoomAfterARunTheRoomsTipShowsAsWhenWalkingIn) {
    begin();
    play("bot deliver");
    const std::string shown = label("TopPanel", "tiptext");
    EXPECT_NE(shown, "");
    play("bot goto MainNeighborhood\nbot goto MCHouse_0_F1");
    EXPECT_EQ(label("TopPanel", "tiptext"), shown);
}

// From every restaurant, and from every plaza to every neighbourhood, on short and long roads, with the tightest
// deadlines that are ever drawn for them.
TEST_F(RunTest, ADirectCourierIsOnTimeEverywhereWithTheFirstCar) {
    begin();
    const int plazas = std::ssize(areas().AllRestPlazas);
    for (int run = 0; run < plazas * std::ssize(restaurantCodes); ++run) {
        playUntilOffer();
        DeliverOrder& order = game().CurrentOrder.front();
        // Remainder and quotient pair each restaurant with each plaza once. With 4 plazas, run 9
        // would be plaza 1 and restaurant 2.
        order.plazatarget = run % plazas;
        order.restarget = run / plazas;
        order.restcodename = restaurantCodes[order.restarget];
        order.TargetNH = run % static_cast<int>(areas().AllNH.size());
        order.DistanceRemain = run % 2 ? 110 : 80;
        order.pickupminutesleft = 14;
        order.dropoffminutesleft = run % 2 ? 47 : 37;
        game().StackedOrdersOfferRemain = 0;
        playUntilResults();
        // Both answers are joined, so a late pickup or a late dropoff alone fails the check.
        EXPECT_EQ(line(3) + line(4), "YesYes") << "run " << run << " took " << line(0);
        play("bot deliver");
    }
}

} // namespace
