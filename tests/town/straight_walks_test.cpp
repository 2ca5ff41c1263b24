// A newcomer's walks over the real town. From where the car stands to every restaurant door of a plaza, every sign and
// house front of a neighbourhood and, at home, the courier's own door and every plot for sale, back to the car, and
// from each of those to the next, the player holds the key toward the goal and turns at most twice, on a way that
// they can see has room. Each time a held key makes no headway
// counts as a stop, and the town should have none.
#include "core/util/geometry.h"
#include "delivery/door/addresses.h"
#include "engine/physics/physics.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "town/addresses/street.h"
#include "town/areas/area_moves.h"
#include "town/areas/arrivalspot.h"
#include "town/figures/directions.h"
#include "town/layers.h"
#include "town/plots/forsalesign.h"
#include "town/plots/plots.h"
#include "town_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// Two courier widths of room: the courier needs the width of its wall probes, and a player who lines up by eye is off
// by this much either way.
constexpr float leeway = 5;
constexpr float gridStep = 4;
// Frames without headway before the player gives up on a held key.
constexpr int patience = 4;

// Where the player walks to.
struct Goal {
    std::string name;
    // Where a player aims for: in front of it, clear of its wall.
    Vec2 aim;
    std::function<bool()> reached;
    // What it stands in, such as a sign's post, which a player coming from behind walks round close by.
    const Object* body = nullptr;
};

const Object* standingIn(const Rect& wall) {
    const Vec2 middle = wall.center();
    return engine().scene().physics().lineCast(middle, middle, Layer::Walls);
}

std::string placeIn(const restholder& area, Vec2 point) {
    const Vec2 at = point - area.object().position();
    return fmt::format("[{}, {}]", at.x, at.y);
}

// By its picture where it has one.
std::string nameOf(const Object& thing, const restholder& area) {
    if (&thing == &area.object()) return "the ground";
    const SpriteRenderer* picture = thing.get<SpriteRenderer>();
    const std::string name = picture && picture->sprite() ? picture->sprite()->name : thing.name();
    return name + " at " + placeIn(area, thing.position());
}

MoveDirection headingFrom(Vec2 from, Vec2 to) {
    if (from.x != to.x) return to.x > from.x ? MoveDirection::right : MoveDirection::left;
    return to.y > from.y ? MoveDirection::up : MoveDirection::down;
}

// What the player sees: the walls of the area as they stand at the start of a walk.
class View {
public:
    explicit View(const Rect& region) : walls(engine().scene().physics().boxesIn(region, Layer::Walls)) {}

    // The walls that the courier's probes sweep on a straight walk between the points, with `room` to either side.
    std::vector<Rect> inTheWay(Vec2 from, Vec2 to, float room) const {
        if (from == to) return {};
        const MoveDirection heading = headingFrom(from, to);
        const Vec2 ahead = vectorOf(heading);
        const Footprint::Side marks = courier().localFootprint().side(heading);
        const Rect swept = Rect::between(from + marks.first, to + marks.second + ahead * mcMove::wallReach)
                               .grown(Vec2{std::abs(ahead.y), std::abs(ahead.x)} * room);
        std::vector<Rect> found;
        std::ranges::copy_if(walls, std::back_inserter(found), [&](const Rect& wall) { return wall.overlaps(swept); });
        return found;
    }

    std::vector<Rect> inTheWay(Vec2 start, const std::vector<Vec2>& corners, float room) const {
        std::vector<Rect> found;
        for (Vec2 from = start; const Vec2 to : corners) {
            std::ranges::move(inTheWay(from, to, room), std::back_inserter(found));
            from = to;
        }
        return found;
    }

    bool isClear(Vec2 from, Vec2 to, float room) const { return inTheWay(from, to, room).empty(); }
    bool isClear(Vec2 start, const std::vector<Vec2>& corners, float room) const {
        return inTheWay(start, corners, room).empty();
    }

private:
    std::vector<Rect> walls;
};

// Every way of at most two turns that ends walking straight toward the aim: the corners, then the aim itself. The
// first leg may head away from it for an opening, such as a bridge, but the shorter way round comes first.
std::vector<std::vector<Vec2>> straightWays(Vec2 start, Vec2 aim, const Rect& region) {
    std::vector<std::vector<Vec2>> ways;
    if (start.x == aim.x || start.y == aim.y) ways.push_back({aim});
    ways.push_back({{aim.x, start.y}, aim});
    ways.push_back({{start.x, aim.y}, aim});
    struct Turn {
        float detour;
        float along;
        std::vector<Vec2> way;
    };
    std::vector<Turn> turns;
    const auto detour = [](float turn, float from, float to) {
        return 2 * std::max({0.0F, turn - std::max(from, to), std::min(from, to) - turn});
    };
    for (float x = start.x - std::floor((start.x - region.min.x) / gridStep) * gridStep; x <= region.max.x;
         x += gridStep)
        if (x != start.x && x != aim.x)
            turns.push_back({detour(x, start.x, aim.x), std::abs(x - start.x), {{x, start.y}, {x, aim.y}, aim}});
    for (float y = start.y - std::floor((start.y - region.min.y) / gridStep) * gridStep; y <= region.max.y;
         y += gridStep)
        if (y != start.y && y != aim.y)
            turns.push_back({detour(y, start.y, aim.y), std::abs(y - start.y), {{start.x, y}, {aim.x, y}, aim}});
    // Turning off early comes first, as a player does at the first opening.
    std::ranges::stable_sort(turns, {}, [](const Turn& turn) { return std::pair(turn.detour, turn.along); });
    for (Turn& turn : turns) ways.push_back(std::move(turn.way));
    return ways;
}

struct Plan {
    std::vector<Vec2> corners;
    // What stands too close to the way, when it is narrow.
    std::vector<Rect> squeezedBy;
    // Whether the player can see the way through at all.
    bool clear = true;
};

Plan plan(const View& view, Vec2 start, Vec2 aim, const Rect& region) {
    const std::vector<std::vector<Vec2>> ways = straightWays(start, aim, region);
    for (const std::vector<Vec2>& way : ways)
        if (view.isClear(start, way, leeway)) return {way, {}};
    for (const std::vector<Vec2>& way : ways)
        if (view.isClear(start, way, 0)) return {way, view.inTheWay(start, way, leeway)};
    // There is no clear way, and the player takes the one that looks clear the longest.
    const auto clearStretch = [&](const std::vector<Vec2>& way) {
        float walked = 0;
        for (Vec2 from = start; const Vec2 to : way) {
            if (!view.isClear(from, to, 0)) break;
            walked += distance(from, to);
            from = to;
        }
        return walked;
    };
    const std::vector<Vec2>& best = *std::ranges::max_element(ways, {}, clearStretch);
    return {best, view.inTheWay(start, best, leeway), false};
}

// Every area with somewhere to walk to, by name.
const char* const walkedAreas[] = {"Plaza0", "Plaza1", "Plaza2", "NH0", "NH1", "NH2", "NH3", "NH4", "MainNeighborhood"};

class StraightWalks : public TownTest, public testing::WithParamInterface<const char*> {
protected:
    struct Stop {
        std::string walk;
        std::string where;
        std::string heldBy;
        bool bySomeoneWalking;
    };

    void SetUp() override {
        beginFreely();
        bot.emplace(test());
    }

    void TearDown() override { bot.reset(); }

    // From the car to every goal and back, with the car at each of its spots in turn.
    void walkToAndFromTheCar(restholder& area, const std::vector<Goal>& goals) {
        for (arrivalspot* spot : area.ArrivalSpots) {
            parkAt(area, *spot);
            const Vec2 start = spot->MCLocation->position();
            const std::string car = fmt::format("the car at {}", placeIn(area, start));
            for (const Goal& goal : goals) {
                walk(area, fmt::format("{} of {} from {}", goal.name, area.name, car), start, goal);
                walk(area, fmt::format("{} of {} from {}", car, area.name, goal.name), goal.aim, carAt(*spot));
            }
        }
    }

    // From each of one set of goals to each of the other, as a player who goes on from one to the next. Where no way
    // of two turns is seen, such as from one pier to another, the player winds round and the walk isn't counted.
    void walkBetween(restholder& area, const std::vector<Goal>& starts, const std::vector<Goal>& goals) {
        for (const Goal& from : starts)
            for (const Goal& to : goals)
                if (&from != &to)
                    walk(area, fmt::format("{} of {} from {}", to.name, area.name, from.name), from.aim, to,
                         Winding::seenAndLeft, from.body);
    }

    void parkAt(restholder& area, arrivalspot& spot) {
        areas().SetInteriorActive(area.name, false, "");
        for (arrivalspot* other : area.ArrivalSpots) other->TurnOff();
        spot.TurnOn("FT");
    }

    enum class Winding { tried, seenAndLeft };

    void walk(const restholder& area, const std::string& name, Vec2 start, const Goal& goal,
              Winding winding = Winding::tried, const Object* leaving = nullptr) {
        standAt(start);
        const Rect region = area.bounds().value();
        Plan way = plan(View(region), start, goal.aim, region);
        if (!way.clear && winding == Winding::seenAndLeft) {
            ++windingWalks;
            return;
        }
        ++walks;
        std::erase_if(way.squeezedBy, [&](const Rect& wall) {
            const Object* what = standingIn(wall);
            return what && (what == goal.body || what == leaving);
        });
        if (!way.squeezedBy.empty()) {
            const Vec2 tooClose = way.squeezedBy.front().center();
            const Object* what = standingIn(way.squeezedBy.front());
            tight.push_back(fmt::format("{}, beside {}", name,
                                        what ? nameOf(*what, area) : "what stands at " + placeIn(area, tooClose)));
        }
        for (const Vec2 corner : way.corners) {
            const MoveDirection heading = headingFrom(courier().position(), corner);
            holdDirection(*bot, heading);
            for (int stalled = 0; !goal.reached() && left(corner, heading) > courier().speed() / 2;) {
                const Vec2 before = courier().position();
                step();
                stalled = courier().position() == before ? stalled + 1 : 0;
                if (stalled == patience) return stopped(area, name, heading);
            }
            if (goal.reached()) break;
        }
        holdDirection(*bot, MoveDirection::none);
        step();
        if (!goal.reached()) missed.push_back(name);
    }

    // Every door that offers to be gone through.
    static std::vector<Goal> doorsOf(const restholder& area) {
        std::vector<Goal> doors;
        for (const AreaWarp* warp : area.Positions)
            if (!warp->MarkerOnly)
                doors.push_back({"the door " + warp->idname, warp->position() + Vec2{0, -10},
                                 [warp] { return game().HasActiveAreaWarp && areaMoves().promptingWarp() == warp; }});
        return doors;
    }

    static std::vector<Goal> plotsForSale(const restholder& home) {
        std::vector<Goal> forSale;
        for (const forsalesign* plot : home.LandForSale)
            if (!plot->HasBeenPurchased)
                forSale.push_back({"the plot " + plot->UniqueLandID, plot->sign().position() + Vec2{0, -10},
                                   [plot] { return game().buylandclose && plots().landsaleactive == plot; }});
        return forSale;
    }

    // A street's sign, where it is read from in front, then its house fronts.
    static std::vector<Goal> street(const restholder& neighbourhood, const DHStreetSign& sign) {
        std::vector<Goal> goals{{"the sign at " + placeIn(neighbourhood, sign.object().position()),
                                 sign.object().position() + Vec2{0, -10}, [&sign] { return sign.isInReach(); },
                                 sign.object().child("sign")}};
        for (const DHDropOff* front : sign.DropOffSpots)
            goals.push_back({"the house at " + placeIn(neighbourhood, front->object().position()),
                             front->object().position() + Vec2{0, -12},
                             [front] { return addresses().house() == front; }});
        return goals;
    }

    static Goal carAt(const arrivalspot& spot) {
        return {"the car", spot.MCLocation->position(),
                [&spot] { return courier().distanceTo(spot.object()) < spot.detectrange; }};
    }

    void report() const {
        std::size_t bySomeoneWalking = 0;
        for (const Stop& stop : stops) {
            fmt::print("stopped on the way to {}, at {}, by {}\n", stop.walk, stop.where, stop.heldBy);
            bySomeoneWalking += stop.bySomeoneWalking ? 1 : 0;
        }
        for (const std::string& name : tight) fmt::print("no roomy way to {}\n", name);
        for (const std::string& name : missed) fmt::print("never got to {}\n", name);
        fmt::print("{} walks; stopped {} times, {} of them by someone walking about; {} without a roomy way; {} left "
                   "for winding ways\n",
                   walks, stops.size(), bySomeoneWalking, tight.size(), windingWalks);
    }

    std::size_t stopsByScenery() const {
        return std::ranges::count_if(stops, [](const Stop& stop) { return !stop.bySomeoneWalking; });
    }

    std::optional<Bot> bot;
    int walks = 0;
    int windingWalks = 0;
    std::vector<Stop> stops;
    std::vector<std::string> tight;
    std::vector<std::string> missed;

private:
    static float left(Vec2 corner, MoveDirection heading) {
        const Vec2 ahead = (corner - courier().position()) * vectorOf(heading);
        return ahead.x + ahead.y;
    }

    void stopped(const restholder& area, const std::string& name, MoveDirection heading) {
        holdDirection(*bot, MoveDirection::none);
        step();
        const Footprint feet = courier().localFootprint().at(courier().position());
        std::string heldBy = "nothing seen";
        bool bySomeoneWalking = false;
        for (const Object* hit : feet.probe(engine().scene().physics(), heading, mcMove::wallReach, Layer::Walls)) {
            if (!hit) continue;
            const idlechar* someone = hit->get<idlechar>();
            bySomeoneWalking = someone && someone->CanWander;
            heldBy = nameOf(*hit, area);
            break;
        }
        stops.push_back({name, placeIn(area, courier().position()), heldBy, bySomeoneWalking});
    }
};

// A plaza's restaurant doors, a neighbourhood's streets, and at home the courier's own door and every plot for sale,
// where the car stands on the road.
TEST_P(StraightWalks, ToEveryDoorFromTheCarAndFromEachOther) {
    restholder& area = *areas().find(GetParam());
    if (!area.StreetSigns.empty()) {
        std::vector<Goal> signs;
        for (const DHStreetSign* sign : area.StreetSigns) {
            const std::vector<Goal> goals = street(area, *sign);
            walkToAndFromTheCar(area, goals);
            walkBetween(area, goals, goals);
            signs.push_back(goals.front());
        }
        // A player reads one sign after another until one covers the house number.
        walkBetween(area, signs, signs);
    } else {
        const std::vector<Goal> doors = doorsOf(area);
        walkToAndFromTheCar(area, doors);
        walkBetween(area, doors, doors);
        // At home, the plots are walked to from the car and the front door, and back.
        const std::vector<Goal> plots = plotsForSale(area);
        walkToAndFromTheCar(area, plots);
        walkBetween(area, doors, plots);
        walkBetween(area, plots, doors);
    }
    report();
    EXPECT_EQ(stopsByScenery(), 0U);
    EXPECT_TRUE(tight.empty());
    EXPECT_TRUE(missed.empty());
}

INSTANTIATE_TEST_SUITE_P(Town, StraightWalks, testing::ValuesIn(walkedAreas));

} // namespace
