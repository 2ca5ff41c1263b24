/*
 * Plays the pages for buying and upgrading cars and checks money, debt, parts and the cars in the
 * save. settleInWith() sets up a known garage, dealer and purse, saves them and starts the game
 * again, so the pages work from a loaded save. One test lets the bot buy on each kind of device.
 * The others click rows themselves to reach the refusals as well.
 */
#include "core/click_handlers.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/menu.h"
#include "support/game_test.h"

#include <algorithm>

namespace {

class VehiclePages : public GameTest {
protected:
    // With four cars of its own, and a dealer who has two.
    void settleInWith(double money) {
        begin();
        save().StoryLevel = 4;
        save().XXMoney = money;
        save().CurrentCars = {{.CarId = "TC"}, {.CarId = "HC"}, {.CarId = "SW"}, {.CarId = "VJ"}};
        save().CarsForSale = {{.CarId = "FT", .SalesCost = 350}, {.CarId = "TS", .SalesCost = 900}};
        // One each of the parts numbered 1 to 7, so a part is lacking only where a test takes it
        // away.
        for (int part = 1; part <= 7; ++part) rewards().AddInvItem(static_cast<itemtype>(part), 1);
        game().SubmitMiscInfo();
        launch();
        play("bot continue 0");
    }

    void open(const std::string& option) { play("key Escape\nclick SM1 vehicle\nclick SM1 " + option); }

    static const DriveCar& owned(std::string_view id) {
        // Turns the search result into an index for at(), so an id that is not owned throws and
        // does not read past the end.
        return save().CurrentCars.at(std::ranges::find(save().CurrentCars, id, &DriveCar::CarId) -
                                     save().CurrentCars.begin());
    }
};

class VehiclePagesOn : public VehiclePages, public testing::WithParamInterface<std::string> {};

} // namespace

TEST_P(VehiclePagesOn, ACarAndItsUpgradesTakeExactlyTheirPriceAndOutlastQuitting) {
    if (GetParam() == "touch") options.platform = PlatformKind::Android;
    settleInWith(600.10);
    if (GetParam() == "pad") play("pad attach playstation\nframes 70");
    {
        Bot bot(test());
        openMenu(bot);
        buyCar(bot);
        upgradeCar(bot, 4);
        // The car costs 350 and the four upgrades take the other 175: 600.10 - 350 - 175 = 75.10.
        EXPECT_EQ(label("TopPanel", "money"), "$75.10");
        saveAndQuit(bot);
    }
    play("bot continue 0\nexpect-has /save/RewardsEarned \"MaxVehicle\"\nexpect-nothing-missing");
    // Compared exactly, because the cents must come through saving and loading unchanged.
    EXPECT_EQ(save().XXMoney, 75.10);
    EXPECT_EQ(save().CarsForSale.size(), 1U);
    EXPECT_TRUE(owned("FT").BoostUpgrade);
    EXPECT_EQ(owned("FT").MonthPurchased, save().CurrentMonth + 1);
    EXPECT_FALSE(owned("TC").BoostUpgrade);
    EXPECT_EQ(save().InvItemCount(itemtype::boostupgrade), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, VehiclePagesOn, testing::Values("keys", "pad", "touch"));

TEST_F(VehiclePages, CreditNeedsItsDownPaymentAndTheShopSellsOut) {
    // One cent short of the down payment of 122.50, which is 35 per cent of the 350 price. The
    // purchase must end in a dialogue and leave the money alone.
    settleInWith(122.49);
    const double debt = save().CCDebt;
    open("OpenCarsForSale");
    play("expect-fits\nclick CarPurchaseMenu v0\nkey Z\nkey C\nexpect /dialoguelargevisible true\nkey X");
    EXPECT_EQ(save().XXMoney, 122.49);

    save().XXMoney = 200;
    play("click CarPurchaseMenu v0\nkey Z\nkey C");
    EXPECT_EQ(save().XXMoney, 77.5);
    // The rest of the price goes onto the debt: 350 - 122.50 = 227.50.
    EXPECT_DOUBLE_EQ(save().CCDebt, debt + 227.5);

    save().XXMoney = 2000;
    // Buys the last car for 900. The presses that follow find an empty shop and must take no more
    // money.
    play("key Z\nkey Z\nkey Z\nkey Z");
    EXPECT_EQ(save().XXMoney, 1100);
    EXPECT_TRUE(save().CarsForSale.empty());
}

TEST_F(VehiclePages, AnUpgradeNeedsThePartAndTheFeeAndStaysWithItsCar) {
    settleInWith(60);
    // A second speed part, so that the repeated click on row 0 is turned down because the car has
    // that upgrade, not for want of a part.
    rewards().AddInvItem(itemtype::speedupgrade, 1);
    save().RemoveInvItem(itemtype::accelupgrade, 1);
    open("OpenCurrentVH");
    play("expect-fits\nclick CurrentCarsMenu v1\nexpect-fits");
    const auto tryRows = [](std::initializer_list<int> rows) {
        for (const int row : rows) clickHandlers().callWithValue("VehicleUpgradeClick", row);
    };
    tryRows({0, 0, 1});
    // One fee of 25 for the three clicks: the repeat costs nothing, and neither does row 1, whose
    // part is missing.
    EXPECT_EQ(save().XXMoney, 35);

    // Adds a fifth car while the upgrade page is open. The upgrades below must still go to the car
    // that was chosen.
    rewards().AddInvItem(itemtype::hiddencartitle, 1);
    ASSERT_GT(save().CurrentCars.size(), 4U);
    tryRows({2, 3});
    // Row 2 takes 25 of the 35. The 10 left does not cover the fee for row 3, so that upgrade
    // stays off.
    EXPECT_EQ(save().XXMoney, 10);
    const DriveCar& car = owned("HC");
    EXPECT_EQ(std::tie(car.SpeedUpgrade, car.AccelUpgrade, car.ResponseUpgarde, car.FuelUpgrade),
              std::tuple(true, false, true, false));

    play("click VehicleUpgrade exit");
    // The fifth car no longer fits on the first page.
    EXPECT_EQ(label("CurrentCarsMenu", "page"), "Page 1 of 2");
    play("click CurrentCarsMenu exit\nclick SM1 closevehupgrades\nkey X\nexpect /GameState \"maingame\"");
}
