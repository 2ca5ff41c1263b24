/*
 * Checks what a record holds after repairSave and SetBasics, the two steps that make it ready to
 * play. For a new game repairSave runs first and SetBasics second, both on the same record, town
 * and random source. The repair tests instead parse a deliberately odd record and run repairSave
 * alone. Where the outcome depends on a random draw, the matchers accept each permitted result
 * rather than the one that the seed happens to give.
 */
#include "core/sample_save.h"
#include "core/save/repair.h"
#include "core/save/save_json.h"

#include <gmock/gmock.h>

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> idsOf(const std::vector<DriveCar>& cars) {
    std::vector<std::string> ids;
    for (const DriveCar& car : cars) ids.push_back(car.CarId);
    return ids;
}

TEST(NewGame, AFreshRecordGetsItsStartingState) {
    Random random(3);
    miscinfo record;
    repairSave(record, sampleTown(), random);
    SetBasics(record, sampleTown(), random, {2031, 2, 9});
    EXPECT_EQ(record.DateStart, "2/9/2031");
    EXPECT_EQ(std::tuple(record.XXMoney, record.HDebt, record.CCDebt), std::tuple(10.0, 299.99, 650.68));
    // The starting car is drawn from two models, so either will do, but there must be exactly one.
    EXPECT_THAT(idsOf(record.CurrentCars), ElementsAre(AnyOf("HC", "TC")));
    EXPECT_EQ(record.CarsForSale.size(), 4);
    EXPECT_EQ(record.LandSectionsOwned.size(), 7);
    EXPECT_THAT(record.findPlot("plot1")->natureobject, testing::StartsWith("wild"));
    EXPECT_EQ(record.findPlot("mckitchencon")->natureobject, "");
    EXPECT_THAT(record.findRoom(HouseCustumId::kitchen)->ObjectCurrent, ElementsAre("kitchengray"));
}

// Runs both steps on a record that is already in play. Once the plot added for plot3 is taken off,
// the JSON must equal the untouched sample, so money, date, cars and the rest were not reset.
TEST(NewGame, BeginningAgainOnlyAddsNewPlots) {
    Random random(3);
    miscinfo record = sampleSave();
    TownIds town = sampleTown();
    town.plots.emplace_back("plot3");
    repairSave(record, town, random);
    SetBasics(record, town, random, {2031, 2, 9});
    ASSERT_EQ(record.NHObjectHolder.back().zoneid, "plot3");
    record.NHObjectHolder.pop_back();
    EXPECT_EQ(toJson(record), toJson(sampleSave()));
}

TEST(NewGame, TheDealerNeverOffersAModelThatIsOwned) {
    Random random(3);
    miscinfo record;
    // Six models are owned, which leaves three to offer, one fewer than a fresh record's dealer
    // has. The list then stays short instead of repeating a model.
    record.CurrentCars = {{"TC"}, {"HC"}, {"FT"}, {"VJ"}, {"SW"}, {"TS2"}};
    CreateCarsForSale(record, random);
    EXPECT_THAT(idsOf(record.CarsForSale), UnorderedElementsAre("TP", "CC", "TS"));
}

TEST(Repair, AnOddRecordBecomesPlayable) {
    miscinfo record = parseSave(R"({"SaveLevel":1,"CurrentMonth":40,"CurrentDay":99,"UpGPS":70,"HouseLevel":-3,
        "CurrentPill":9,"LastCarUsed":"tank","CurrentCars":[{"CarId":"tank"}],"InvItem":[{"MyType":99,"Count":1}],
        "NHObjectHolder":[{"zoneid":"plot1","mainobjectid":"castle","natureobject":"wild2"}],
        "NHCharCurrent":[{"homearea":"plot1","person":50,"spriteid":"TC"}],
        "HouseObjects":[{"id":2,"ObjectID":[10,99,14,15],"ObjectCurrent":["bunk","x","bunk"]},{"id":44}]})")
                          .value();
    Random random(3);
    repairSave(record, sampleTown(), random);

    // Numbers are pulled to the nearest bound: month 40 becomes 11, the last when counting from 0,
    // day 99 becomes 31, and house level -3 becomes 0.
    EXPECT_EQ(std::tuple(record.CurrentMonth, record.CurrentDay, record.UpGPS, record.HouseLevel),
              std::tuple(11, 31, 5, 0));
    EXPECT_EQ(record.CurrentPill, pillactive::none);
    // Dropping the unknown tank leaves no car at all, so a starting car takes its place.
    EXPECT_THAT(idsOf(record.CurrentCars), ElementsAre(AnyOf("HC", "TC")));
    EXPECT_EQ(record.LastCarUsed, "");
    EXPECT_TRUE(record.InvItem.empty());
    // The sample town knows wild2 but no castle, so one member of the plot is cleared and the
    // other stays.
    EXPECT_EQ(record.NHObjectHolder[0].mainobjectid, "");
    EXPECT_EQ(record.NHObjectHolder[0].natureobject, "wild2");
    EXPECT_NE(record.NHCharCurrent[0].spriteid, "TC");
    ASSERT_EQ(record.HouseObjects.size(), 1);
    // Places and furniture pair up by index. Place 99 goes together with its x, which moves the
    // third entry, a bunk, to second. The bunk on place 10 is cleared, and place 15, which had no
    // entry, gets an empty one.
    EXPECT_THAT(record.HouseObjects[0].ObjectCurrent, ElementsAre("", "bunk", ""));
}

TEST(Repair, WhatNamesNoTextGoesAndANameIsCutToWhatCanBeTyped) {
    miscinfo record = parseSave(R"({"NHName":"Åbergsgatan och Östra ängen","GreetingsUsed":[2,99,-1,7,8],
        "PleasantUsed":[8,3],"Messages":[{"idname":"kept","title":"gtitle1","sender":"senderpemmo","messagebody":"b"},
        {"idname":"untitled","sender":"senderpemmo","messagebody":"b"},{"idname":"bare"}]})")
                          .value();
    Random random(3);
    repairSave(record, sampleTown(), random);
    // The cut counts characters and not bytes: 20 characters remain, which take 22 bytes because Å
    // and Ö need two each.
    EXPECT_EQ(record.NHName, "Åbergsgatan och Östr");
    // In both lists 8 is already out of range, and what remains keeps its order.
    EXPECT_THAT(record.GreetingsUsed, ElementsAre(2, 7));
    EXPECT_THAT(record.PleasantUsed, ElementsAre(3));
    ASSERT_EQ(record.Messages.size(), 1);
    EXPECT_EQ(record.Messages[0].idname, "kept");
}

} // namespace
