/*
 * Checks the arithmetic of records, orders and cars at the values where results change. Each test
 * sets just the members it needs on an object in memory, so no game is launched and no file is
 * read.
 */
#include "core/records/deliver_order.h"
#include "core/save/miscinfo.h"

#include <gtest/gtest.h>

TEST(Calendar, CarriesIntoHoursDaysMonthsAndYears) {
    using Time = std::array<int, 5>;
    // Months count from 0 and days from 1. The third case goes from February 28 straight to March
    // 1 although 2020 is a leap year: this calendar has no February 29.
    const struct {
        Time from;
        int minutes;
        Time to;
    } cases[] = {{{2020, 4, 3, 10, 50}, 15, {2020, 4, 3, 11, 5}},
                 {{2020, 0, 30, 23, 59}, 1, {2020, 0, 31, 0, 0}},
                 {{2020, 1, 28, 23, 50}, 15, {2020, 2, 1, 0, 5}},
                 {{2020, 11, 31, 23, 59}, 1, {2021, 0, 1, 0, 0}}};
    for (const auto& [from, minutes, to] : cases) {
        miscinfo r;
        std::tie(r.CurrentYear, r.CurrentMonth, r.CurrentDay, r.CurrentHour, r.CurrentMinute) = std::tuple_cat(from);
        // TimeTick reports whether the day changed. Comparing the day numbers is enough here, as
        // no case skips a whole month.
        EXPECT_EQ(r.TimeTick(minutes), from[2] != to[2]);
        EXPECT_EQ((Time{r.CurrentYear, r.CurrentMonth, r.CurrentDay, r.CurrentHour, r.CurrentMinute}), to);
    }
}

TEST(Order, DeadlinesWrapAtMidnightAndTheLastMinuteIsLate) {
    miscinfo record;
    record.CurrentHour = 23;
    record.CurrentMinute = 50;
    // From 23:50, 15 minutes lead to 0:05. The single tick below takes the minutes left from 1 and
    // 2 to 0 and 1, so the pickup is late and the delivery is not.
    DeliverOrder order{.MinutesToPickUp = 0, .MinutesToDropOff = 15, .pickupminutesleft = 1, .dropoffminutesleft = 2};
    order.SetTimers(record);
    EXPECT_EQ(std::tuple(order.pickuphour, order.pickupminute, order.dropoffhour, order.dropoffminute),
              std::tuple(23, 50, 0, 5));
    order.TimerTick();
    order.PickUpOrder();
    order.DropOffOnTime();
    EXPECT_FALSE(order.PickedUpOnTime);
    EXPECT_TRUE(order.DroppedOffOnTime);
}

TEST(Car, EachUpgradeAddsAPlusToItsOwnGrade) {
    const auto grades = [](const DriveCar& car) {
        return std::array{car.MaxSpeed(),  car.FuelMulti(), car.Responsive(), car.Accelerate(),
                          car.MainDrain(), car.Style(),     car.Boost()};
    };
    const std::array flags{&DriveCar::SpeedUpgrade, &DriveCar::FuelUpgrade, &DriveCar::ResponseUpgarde,
                           &DriveCar::AccelUpgrade, &DriveCar::MainUprade,  &DriveCar::StyleUprade,
                           &DriveCar::BoostUpgrade};
    for (std::size_t stat = 0; stat < flags.size(); ++stat) {
        DriveCar car{"CC2"};
        car.*flags[stat] = true;
        std::array expected{5, 0, 4, 5, 2, 4, 5};
        // An upgrade raises its own grade by 6, from 5 to 11 for the speed, and must leave the
        // other six alone.
        expected[stat] += 6;
        EXPECT_EQ(grades(car), expected);
    }
    // Ids are case-sensitive, and an unknown one gets zero for every grade.
    EXPECT_EQ(grades({"cc2"}), (std::array<int, 7>{}));
    EXPECT_EQ(GetCarMaxSpeed(11), 61);
    EXPECT_EQ(GetCarMaxSpeed(12), 40);
}

TEST(Statistics, StepsChangeExactlyAtTheirBounds) {
    miscinfo record;
    for (const auto& [rating, bonus] :
         {std::pair{0.49F, "0%"}, {0.5F, "3%"}, {4.49F, "24%"}, {4.5F, "30%"}, {5.0F, "30%"}}) {
        record.CustomerRating = rating;
        EXPECT_EQ(record.RatingMultiString(), bonus);
    }
    for (const auto& [plots, cost] : {std::pair{8, 10}, {9, 15}, {45, 35}, {90, 35}}) {
        record.LandPurchased = plots;
        EXPECT_EQ(record.LandCost(), cost);
    }
    EXPECT_EQ(record.AvgDelivery(), "$0.00");
    record.AllDeliveryScore = {10, 15.25};
    // The mean is exactly 12.625, and the tie goes to the even digit, so the text ends in 62 and
    // not 63.
    EXPECT_EQ(record.AvgDelivery(), "$12.62");
}
