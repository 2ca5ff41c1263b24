/*
 * Brings a record up to what a game needs at its start, and draws the dealer's stock. SetBasics
 * first notes the beginning if none is noted, then grants the home, adds plots and rooms, and last
 * sets money, calendar and cars while SaveLevel is 0. The room step changes plots that the plot
 * step may just have added, so it has to follow. Plots and rooms that already have a record are
 * not drawn anew, so a later call leaves the player's furniture in place.
 */
#include "core/save/new_game.h"

#include "core/util/lists.h"
#include "core/util/shuffle.h"
#include "engine/platform/random.h"

namespace {

// The wallColour has to be furniture of the kind in walls, because repairRooms empties a slot
// whose piece is of another kind.
struct Room {
    HouseCustumId id;
    const char* plot;
    HouseItemType walls;
    const char* wallColour;
};

constexpr std::array<Room, 6> rooms{{
    {HouseCustumId::House1Floor1, "H1F1Con", HouseItemType::h1f1walls, "h1f1blue"},
    {HouseCustumId::House1Floor2, "H1F2Con", HouseItemType::h1f2walls, "h1f2peach"},
    {HouseCustumId::hallway, "mchallwaycon", HouseItemType::hallwaywalls, "hallway1peach"},
    {HouseCustumId::bathroom, "mcbathroomcon", HouseItemType::bathroomwalls, "bathroomgray"},
    {HouseCustumId::kitchen, "mckitchencon", HouseItemType::kitchenwalls, "kitchengray"},
    {HouseCustumId::recroom, "mcrecroomcon", HouseItemType::recroomwalls, "recroomgreen"},
}};

struct Listing {
    const char* car;
    int price;
};

constexpr auto dealerCatalogue = std::to_array<Listing>(
    {{"TC", 250}, {"HC", 250}, {"FT", 350}, {"VJ", 350}, {"SW", 350}, {"TP", 500}, {"CC", 600}, {"TS", 600}});
constexpr int dealerStockSize = 4;

constexpr const char* homePlot = "mchome";
// Wild plots draw among the first five plotObjects only, so the order of that list decides what
// can appear there.
constexpr int wildLotCount = 5;

void noteFirstBegin(miscinfo& record, Random& random, Date today) {
    record.DateStart = formatShortDate(today);
    record.RejectXX = random.range(16, 35);
    record.DadNote = random.range(5, 10);
    record.MomNote = random.range(11, 16);
}

// This runs at every start, so the ids are appended without a check and the repeats then removed;
// otherwise both lists would gain the same entries each time.
void grantHome(miscinfo& record) {
    record.LandSectionsOwned.emplace_back(homePlot);
    for (const Room& room : rooms) {
        record.LandSectionsOwned.emplace_back(room.plot);
        record.HouseObjectsPurchased.emplace_back(room.wallColour);
    }
    removeRepeats(record.LandSectionsOwned);
    removeRepeats(record.HouseObjectsPurchased);
}

void addMissingPlots(miscinfo& record, const TownIds& town, Random& random) {
    // Held to the length of the list: a town with three objects draws an index from 0 to 2, and
    // one with none leaves natureobject empty.
    const int wildLots = std::min<int>(wildLotCount, std::ssize(town.plotObjects));
    for (const std::string& plot : town.plots) {
        if (record.findPlot(plot)) continue;
        record.NHObjectHolder.push_back(
            {.zoneid = plot, .natureobject = wildLots > 0 ? town.plotObjects[random.range(0, wildLots)] : ""});
    }
    if (NHObjectSave* home = record.findPlot(homePlot)) home->mainobjectid = "MCHouse0";
}

void addMissingRooms(miscinfo& record) {
    for (const Room& room : rooms) {
        if (NHObjectSave* plot = record.findPlot(room.plot)) {
            // The plot may have drawn a nature object a moment ago in addMissingPlots, so it is
            // cleared here.
            plot->natureobject.clear();
            plot->HouseObject = true;
        }
        if (!record.findRoom(room.id)) record.HouseObjects.push_back({room.id, {room.walls}, {room.wallColour}});
    }
}

void giveStartingState(miscinfo& record, Random& random, bool testMoney) {
    // Marks the record as set up, so that the next SetBasics doesn't reset the money or add
    // another car.
    record.SaveLevel = 1;
    record.HDebt = 299.99;
    record.CCDebt = 650.68;
    record.HouseLevel = 0;
    record.XXMoney = testMoney ? 5000.0 : 10.0;

    record.CurrentYear = 2020;
    // Months count from 0, so the calendar starts on 3 May 2020 at 9:00.
    record.CurrentMonth = 4;
    record.CurrentDay = 3;
    record.CurrentHour = 9;
    record.CurrentMinute = 0;

    // The first car comes before the stock, which leaves out the models already owned.
    record.CurrentCars.push_back(drawFirstCar(random));
    CreateCarsForSale(record, random);
}

} // namespace

void SetBasics(miscinfo& record, const TownIds& town, Random& random, Date today, bool testMoney) {
    if (record.DateStart.empty()) noteFirstBegin(record, random, today);
    grantHome(record);
    addMissingPlots(record, town, random);
    addMissingRooms(record);
    if (record.SaveLevel == 0) giveStartingState(record, random, testMoney);
}

void CreateCarsForSale(miscinfo& record, Random& random) {
    std::vector<DriveCar>& stock = record.CarsForSale;
    stock.clear();
    for (const Listing& listing : dealerCatalogue) stock.push_back({.CarId = listing.car, .SalesCost = listing.price});
    Shuffle(stock, random);
    // Owned models go before the cut: of the eight, owning HC leaves seven, and four of those
    // stay. Cutting first could leave three.
    std::erase_if(stock, [&](const DriveCar& car) { return record.ownsCar(car.CarId); });
    keepLast(stock, dealerStockSize);
}

DriveCar drawFirstCar(Random& random) {
    DriveCar car;
    car.CarId = random.range(0, 2) == 1 ? "HC" : "TC";
    car.MilesDriven = static_cast<float>(random.range(55000, 85000));
    car.DayPurchased = random.range(1, 28);
    car.MonthPurchased = random.range(1, 13);
    car.YearPurchased = random.range(2004, 2017);
    return car;
}
