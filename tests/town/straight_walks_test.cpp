// A newcomer's walks over the real town. From wherever the courier stands when the player can first move (beside the
// car it arrived in, outside the door it came out of, on the step after a delivery) to every restaurant door of a
// plaza, every sign and house front of a neighbourhood and, at home, the courier's own door and every plot for sale,
// back to the car, and from each of those to the next, the player holds the key toward the goal and turns at most
// twice. They take every such way that the layout shows open: either corner of the right angle, or where neither is
// open, the first opening off the straight line. Each way needs room, the first steps from beside the car lead
// somewhere, and each time a held key makes no headway counts as a stop, unless someone walking about steps aside
// within a moment. Whatever the player sees, he also walks along each front to its door as close as it lets him, and in
// a plaza along each row that a walk's edge shows, where nothing may stand. A door across water from the car has its
// way across near the mark, where a player walking toward it looks. The town should have no stop.
#include "core/util/geometry.h"
#include "delivery/door/addresses.h"
#include "engine/physics/physics.h"
#include "engine/render/tile_map.h"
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
#include <cmath>
#include <functional>

namespace {

// Two courier widths of room: the courier needs the width of its wall probes, and a player who lines up by eye is off
// by this much either way.
constexpr float leeway = 5;
constexpr float gridStep = 4;
// Frames without headway before the player gives up on a held key, against scenery and against someone who might
// step aside.
constexpr int patience = 4;
constexpr int aMoment = 60;
// How far a player walks toward the goal, along either axis, before looking again.
constexpr float firstStride = 24;

// Where the player walks to.
struct Goal {
    std::string name;
    // Where a player aims for: in front of it, clear of its wall.
    Vec2 aim;
    std::function<bool()> reached;
    // What it stands in, such as a sign's post, which a player coming from behind walks round close by.
    const Object* body = nullptr;
    // Whether it is reached from any side before its body is touched, as the car is.
    bool reachedAllRound = false;
    // The front that it is the door of, which a player walks along at the door's height.
    const Object* front = nullptr;
    Vec2 door;
};

// Where the courier stands when the player can move again.
struct Start {
    std::string name;
    Vec2 place;
    // Put down at a door, the courier sets off any way but back into it.
    std::optional<MoveDirection> awayFromTheDoor;
};

const Object* standingAt(Vec2 point) {
    return engine().scene().physics().lineCast(point, point, Layer::Walls);
}

const Object* standingIn(const Rect& wall) {
    return standingAt(wall.center());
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

MoveDirection opposite(MoveDirection direction) {
    constexpr std::array opposites{MoveDirection::right, MoveDirection::left, MoveDirection::down, MoveDirection::up};
    return opposites.at(static_cast<std::size_t>(direction));
}

MoveDirection headingFrom(Vec2 from, Vec2 to) {
    if (from.x != to.x) return to.x > from.x ? MoveDirection::right : MoveDirection::left;
    return to.y > from.y ? MoveDirection::up : MoveDirection::down;
}

// What the player sees: the walls of the area as they stand at the start of a walk, but for those of the goal itself,
// such as the car, which is reached before it is touched.
class View {
public:
    explicit View(const Rect& region, const Object* goal = nullptr)
        : walls(engine().scene().physics().boxesIn(region, Layer::Walls)) {
        if (goal) std::erase_if(walls, [&](const Rect& wall) { return standingIn(wall) == goal; });
    }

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

    bool isClear(Vec2 start, const std::vector<Vec2>& corners, float room) const {
        return inTheWay(start, corners, room).empty();
    }

private:
    std::vector<Rect> walls;
};

// The right angle's two corners toward the aim, or the straight line when the aim is level with the start.
std::vector<std::vector<Vec2>> rightAngles(Vec2 start, Vec2 aim) {
    if (start.x == aim.x || start.y == aim.y) return {{aim}};
    return {{{aim.x, start.y}, aim}, {{start.x, aim.y}, aim}};
}

// Every way of two turns that ends walking straight toward the aim. The first leg may head away from it for an opening,
// such as a bridge, but the shorter way round comes first, and of those the one that turns off earliest, as a player
// does at the first opening.
std::vector<std::vector<Vec2>> twoTurnWays(Vec2 start, Vec2 aim, const Rect& region) {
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
    std::ranges::stable_sort(turns, {}, [](const Turn& turn) { return std::pair(turn.detour, turn.along); });
    std::vector<std::vector<Vec2>> ways;
    for (Turn& turn : turns) ways.push_back(std::move(turn.way));
    return ways;
}

struct Way {
    std::vector<Vec2> corners;
    // What stands too close to the way, when it is narrow.
    std::vector<Rect> squeezedBy;
    // Off the right angle, at an opening.
    bool turnsOff = false;
};

// The ways the player takes: each corner of the right angle that they see open, or else the first way of two turns
// that has room, or failing that the first that is open at all. None when nothing is seen open. None sets off toward
// what is `behind` the courier, such as the door it came out of.
std::vector<Way> waysTaken(const View& view, Vec2 start, Vec2 aim, const Rect& region,
                           std::optional<MoveDirection> behind) {
    const auto setsOffRight = [&](const std::vector<Vec2>& way) {
        return !behind || headingFrom(start, way.front()) != *behind;
    };
    std::vector<Way> taken;
    for (std::vector<Vec2>& way : rightAngles(start, aim))
        if (setsOffRight(way) && view.isClear(start, way, 0)) {
            std::vector<Rect> squeezedBy = view.inTheWay(start, way, leeway);
            taken.push_back({std::move(way), std::move(squeezedBy)});
        }
    if (!taken.empty()) return taken;
    std::vector<std::vector<Vec2>> ways = twoTurnWays(start, aim, region);
    std::erase_if(ways, [&](const std::vector<Vec2>& way) { return !setsOffRight(way); });
    for (const std::vector<Vec2>& way : ways)
        if (view.isClear(start, way, leeway)) return {{way, {}, true}};
    for (const std::vector<Vec2>& way : ways)
        if (view.isClear(start, way, 0)) return {{way, view.inTheWay(start, way, leeway), true}};
    return {};
}

// Where the ground shuts the way straight across to the aim from the point level with it on the start's row, such as
// water between a quay and a pier, how far along the row from that point the nearest way of two turns crosses: a
// player who walks toward the mark looks for the way across once level with it. None where the ground doesn't shut it.
std::optional<float> wayAcrossFromTheMark(const View& view, const restholder& area, Vec2 start, Vec2 aim) {
    const std::vector<Rect> across = view.inTheWay({aim.x, start.y}, aim, 0);
    if (std::ranges::none_of(across, [&](const Rect& wall) { return standingIn(wall) == &area.object(); }))
        return std::nullopt;
    std::optional<float> nearest;
    for (const std::vector<Vec2>& way : twoTurnWays(start, aim, area.bounds().value()))
        if (way.front().y == start.y && view.isClear(start, way, 0))
            nearest = std::min(nearest.value_or(INFINITY), std::abs(way.front().x - aim.x));
    return nearest;
}

// The kind of ground at a point, by the name of its tiles without their variant.
std::string groundAt(const TileMap& ground, Vec2 point) {
    const Sprite* tile = ground.groundAt(point);
    if (!tile) return {};
    const std::size_t variant = tile->name.find_last_not_of("0123456789");
    return variant + 1 < tile->name.size() && tile->name[variant] == '_' ? tile->name.substr(0, variant) : tile->name;
}

// The grounds laid as walks, whose edges a player walks along.
bool isWalk(const std::string& ground) {
    return std::ranges::count(std::array<std::string_view, 5>{"paving", "brickway", "cobbles", "sidewalk", "boards"},
                              ground) == 1;
}

// Whether a building covers the whole cell, which is then no ground to walk on.
bool builtOver(const Rect& cell) {
    const std::vector<Rect> walls = engine().scene().physics().boxesIn(cell, Layer::Walls);
    return std::ranges::any_of(walls,
                               [&](const Rect& wall) { return wall.contains(cell.min) && wall.contains(cell.max); });
}

// A walk's rows along its edges: each run, of at least `shortestRow` open cells within the region, of a row of one
// walk's ground that meets other ground above it, or below it, all along. By the middles of its first and last cells.
// Shorter runs are ways across, such as between two buildings or at the head of a path.
constexpr int shortestRow = 5;
std::vector<std::pair<Vec2, Vec2>> rowsAlongEdges(const TileMap& ground, const Rect& region) {
    constexpr float cell = TileMap::tileSize;
    const Rect map = ground.reach();
    const Vec2 half{cell / 2, cell / 2};
    std::vector<std::pair<Vec2, Vec2>> rows;
    for (const float side : {1.0F, -1.0F})
        for (float y = map.max.y - cell / 2; y > map.min.y; y -= cell) {
            int length = 0;
            std::string kind;
            for (float x = map.min.x + cell / 2;; x += cell) {
                const Vec2 at{x, y};
                const bool within = x < map.max.x && region.grown(-half).contains(at);
                const std::string here = within ? groundAt(ground, at) : std::string();
                const bool onEdge = isWalk(here) && groundAt(ground, at + Vec2{0, side * cell}) != here &&
                                    !builtOver(Rect{at - half, at + half});
                if (onEdge && here == kind) {
                    ++length;
                    continue;
                }
                if (length >= shortestRow) rows.emplace_back(Vec2{x - cell * length, y}, Vec2{x - cell, y});
                length = onEdge ? 1 : 0;
                kind = onEdge ? here : std::string();
                if (x >= map.max.x) break;
            }
        }
    return rows;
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

    // The spots where a car brings the courier. The car at home is only ever left there, with the courier indoors.
    static std::vector<arrivalspot*> arrivals(const restholder& area) {
        std::vector<arrivalspot*> spots;
        std::ranges::copy_if(area.ArrivalSpots, std::back_inserter(spots),
                             [](const arrivalspot* spot) { return spot != areas().NHLastCar; });
        return spots;
    }

    // From the car to every goal and back, with the car at each of its spots in turn.
    void walkToAndFromTheCar(restholder& area, const std::vector<Goal>& goals) {
        for (arrivalspot* spot : arrivals(area)) {
            parkAt(area, *spot);
            const Start car{fmt::format("the car at {}", placeIn(area, spot->MCLocation->position())),
                            spot->MCLocation->position()};
            for (const Goal& goal : goals) {
                lookAcrossFromTheMark(area, car, goal);
                walkFromStart(area, car, goal);
                walk(area, fmt::format("{} of {} from {}", car.name, area.name, goal.name), goal.aim, carAt(*spot));
            }
        }
    }

    // From every other place where the player can first move, to every goal and to the car wherever it stands.
    void walkOnFrom(restholder& area, const std::vector<Start>& starts, const std::vector<Goal>& goals) {
        for (const Start& start : starts)
            for (const Goal& goal : goals) walkFromStart(area, start, goal, Winding::roundSqueezes);
        for (arrivalspot* spot : arrivals(area)) {
            parkAt(area, *spot);
            for (const Start& start : starts) walkFromStart(area, start, carAt(*spot));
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

    // A door across water from the car has its way across within a front's width of the mark.
    void lookAcrossFromTheMark(const restholder& area, const Start& car, const Goal& goal) {
        const SpriteRenderer* front = goal.front ? goal.front->get<SpriteRenderer>() : nullptr;
        if (!front) return;
        const std::optional<float> along = wayAcrossFromTheMark(View(area.bounds().value()), area, car.place, goal.aim);
        if (along && *along > front->bounds().max.x - front->bounds().min.x)
            farFromTheMark.push_back(
                fmt::format("{} of {} from {}, {} from the mark", goal.name, area.name, car.name, *along));
    }

    // Along the front of each door, as close as it lets the courier, from either end of the front to the door, as a
    // player walks along a row of fronts to the one he wants, or comes from beside it: nothing may stand on that line.
    void walkAlongFronts(const restholder& area, const std::vector<Goal>& goals) {
        const float flush = courier().localFootprint().outline.max.y + 0.5F;
        for (const Goal& goal : goals) {
            const SpriteRenderer* front = goal.front ? goal.front->get<SpriteRenderer>() : nullptr;
            if (!front) continue;
            const Rect drawn = front->bounds();
            for (const float end : {drawn.min.x, drawn.max.x}) {
                const Vec2 start{end, goal.front->position().y - flush};
                walkStraight(
                    area, fmt::format("{} of {}, along its front from {}", goal.name, area.name, placeIn(area, start)),
                    start, {goal.door.x, start.y}, goal.reached);
            }
        }
    }

    // Along each row of a walk that its edge shows, from one end to the other and back, but not from an end that
    // something stands on. The walk ends where the row does, which the courier may stop short of by his probes' reach.
    void walkAlongTheEdgesOfWalks(const restholder& area) {
        const float endsWithin =
            TileMap::tileSize / 2.0F + courier().localFootprint().outline.max.x + mcMove::wallReach;
        std::vector<std::pair<Vec2, Vec2>> rows;
        for (const TileMap* ground : area.object().collect<TileMap>())
            if (ground->isEnabled())
                std::ranges::move(rowsAlongEdges(*ground, area.bounds().value()), std::back_inserter(rows));
        for (const auto& [left, right] : rows)
            for (const auto& [from, to] : {std::pair(left, right), std::pair(right, left)}) {
                const Rect feet = courier().localFootprint().outline.moved(from);
                if (!engine().scene().physics().boxesIn(feet, Layer::Walls).empty()) continue;
                walkStraight(
                    area, fmt::format("the row of {} from {} to {}", area.name, placeIn(area, from), placeIn(area, to)),
                    from, to, [to, endsWithin] { return std::abs(courier().position().x - to.x) < endsWithin; }, false);
            }
    }

    // Holds one key from the start to the end, or until the goal is reached.
    void walkStraight(const restholder& area, const std::string& name, Vec2 start, Vec2 end,
                      const std::function<bool()>& reached, bool reachedBeforeTheEnd = true) {
        ++walks;
        standAt(start);
        if (walkAlong(area, name, {end}, reached) && reachedBeforeTheEnd && !reached()) missed.push_back(name);
    }

    void parkAt(restholder& area, arrivalspot& spot) {
        areas().SetInteriorActive(area.name, false, "");
        for (arrivalspot* other : area.ArrivalSpots) other->TurnOff();
        spot.TurnOn("FT");
    }

    // Whether a player who sees no way of two turns, or from a door only a squeeze off the right angle, winds round.
    enum class Winding { tried, seenAndLeft, roundSqueezes };

    // From where the courier is put down the player walks on, but not back into the door that it stands at. Beside the
    // car the first steps, the way that the goal mostly lies, lead somewhere, unless the ground shows that way shut, as
    // water does.
    void walkFromStart(const restholder& area, const Start& start, const Goal& goal, Winding winding = Winding::tried) {
        const std::string name = fmt::format("{} of {} from {}", goal.name, area.name, start.name);
        if (start.awayFromTheDoor)
            return walk(area, name, start.place, goal, winding, nullptr, opposite(*start.awayFromTheDoor));
        const Vec2 toward = goal.aim - start.place;
        const Vec2 along = std::abs(toward.x) >= std::abs(toward.y) ? Vec2{toward.x, 0} : Vec2{0, toward.y};
        const Vec2 stride = along * std::min(1.0F, firstStride / (std::abs(along.x) + std::abs(along.y)));
        const std::vector<Rect> seen = View(area.bounds().value()).inTheWay(start.place, start.place + stride, 0);
        if (std::ranges::none_of(seen, [&](const Rect& wall) { return standingIn(wall) == &area.object(); })) {
            standAt(start.place);
            walkAlong(area, name + ", setting off", {start.place + stride}, [] { return false; });
        }
        walk(area, name, start.place, goal, winding);
    }

    void walk(const restholder& area, const std::string& name, Vec2 start, const Goal& goal,
              Winding winding = Winding::tried, const Object* leaving = nullptr,
              std::optional<MoveDirection> behind = std::nullopt) {
        standAt(start);
        // What stands on far plots is shown only as the courier comes near, but the player will see it then.
        if (area.MainNHZone)
            for (forsalesign* plot : plots().NHZones) plot->HideObjects(true);
        const Rect region = area.bounds().value();
        std::vector<Way> ways =
            waysTaken(View(region, goal.reachedAllRound ? goal.body : nullptr), start, goal.aim, region, behind);
        if (ways.empty()) {
            if (winding != Winding::tried)
                ++windingWalks;
            else
                noWay.push_back(name);
            return;
        }
        for (Way& way : ways) {
            std::erase_if(way.squeezedBy, [&](const Rect& wall) {
                const Object* what = standingIn(wall);
                return what && (what == goal.body || what == leaving);
            });
            if (winding == Winding::roundSqueezes && way.turnsOff && !way.squeezedBy.empty()) {
                ++windingWalks;
                continue;
            }
            ++walks;
            if (!way.squeezedBy.empty()) {
                const Vec2 tooClose = way.squeezedBy.front().center();
                const Object* what = standingIn(way.squeezedBy.front());
                tight.push_back(fmt::format("{}, beside {}", name,
                                            what ? nameOf(*what, area) : "what stands at " + placeIn(area, tooClose)));
            }
            standAt(start);
            if (walkAlong(area, name, way.corners, goal.reached) && !goal.reached()) missed.push_back(name);
        }
    }

    // Holds the key toward each corner in turn, and says whether the courier got there.
    bool walkAlong(const restholder& area, const std::string& name, const std::vector<Vec2>& corners,
                   const std::function<bool()>& reached) {
        for (const Vec2 corner : corners) {
            const MoveDirection heading = headingFrom(courier().position(), corner);
            holdDirection(*bot, heading);
            for (int stalled = 0; !reached() && left(corner, heading) > courier().speed() / 2;) {
                const Vec2 before = courier().position();
                step();
                stalled = courier().position() == before ? stalled + 1 : 0;
                if (stalled >= patience && !heldBySomeoneWalking(heading)) return stopped(area, name, heading);
                if (stalled == aMoment) return stopped(area, name, heading);
            }
            if (reached()) break;
        }
        holdDirection(*bot, MoveDirection::none);
        step();
        return true;
    }

    // Every door that offers to be gone through.
    static std::vector<Goal> doorsOf(const restholder& area) {
        std::vector<Goal> doors;
        for (const AreaWarp* warp : area.Positions)
            if (!warp->MarkerOnly)
                doors.push_back({"the door " + warp->idname, warp->position() + Vec2{0, -10},
                                 [warp] { return game().HasActiveAreaWarp && areaMoves().promptingWarp() == warp; },
                                 nullptr, false, warp->object().parent(), warp->position()});
        return doors;
    }

    // Where the courier lands on coming out of each door that leads here.
    static std::vector<Start> waysOut(const restholder& area) {
        std::vector<Start> landings;
        for (const restholder* inside : areas().AllInteriors)
            for (const AreaWarp* warp : inside->Positions)
                if (warp->TargetArea == area.name)
                    if (const AreaWarp* landing = area.findMarker(warp->TargetMarker))
                        landings.push_back(
                            {"the way out of " + inside->name, landing->position(), landing->FaceDirection});
        return landings;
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

    // Where the courier stands after handing over an order, and goes on to the next street or back to the car.
    static std::vector<Start> doorSteps(const restholder& neighbourhood) {
        std::vector<Start> steps;
        for (const DHStreetSign* sign : neighbourhood.StreetSigns)
            for (const DHDropOff* front : sign->DropOffSpots)
                steps.push_back({"the step of the house at " + placeIn(neighbourhood, front->object().position()),
                                 front->MCMoveTo->position(), MoveDirection::down});
        return steps;
    }

    static Goal carAt(const arrivalspot& spot) {
        return {"the car", spot.MCLocation->position(),
                [&spot] { return courier().distanceTo(spot.object()) < spot.detectrange; }, &spot.car().object(), true};
    }

    void report() const {
        std::size_t bySomeoneWalking = 0;
        for (const Stop& stop : stops) {
            fmt::print("stopped on the way to {}, at {}, by {}\n", stop.walk, stop.where, stop.heldBy);
            bySomeoneWalking += stop.bySomeoneWalking ? 1 : 0;
        }
        for (const std::string& name : tight) fmt::print("no roomy way to {}\n", name);
        for (const std::string& name : noWay) fmt::print("no way seen to {}\n", name);
        for (const std::string& name : missed) fmt::print("never got to {}\n", name);
        for (const std::string& name : farFromTheMark) fmt::print("the way across is far from the mark of {}\n", name);
        fmt::print(
            "{} walks; stopped {} times, {} of them by someone walking about; {} without a roomy way; {} with no "
            "way seen; {} left for winding ways\n",
            walks, stops.size(), bySomeoneWalking, tight.size(), noWay.size(), windingWalks);
    }

    std::optional<Bot> bot;
    int walks = 0;
    int windingWalks = 0;
    std::vector<Stop> stops;
    std::vector<std::string> tight;
    std::vector<std::string> noWay;
    std::vector<std::string> missed;
    std::vector<std::string> farFromTheMark;

private:
    static float left(Vec2 corner, MoveDirection heading) {
        const Vec2 ahead = (corner - courier().position()) * vectorOf(heading);
        return ahead.x + ahead.y;
    }

    // What the courier's probes meet ahead, if anything.
    static const Object* ahead(MoveDirection heading) {
        const Footprint feet = courier().localFootprint().at(courier().position());
        for (const Object* hit : feet.probe(engine().scene().physics(), heading, mcMove::wallReach, Layer::Walls))
            if (hit) return hit;
        return nullptr;
    }

    static bool heldBySomeoneWalking(MoveDirection heading) {
        const Object* hit = ahead(heading);
        const idlechar* someone = hit ? hit->get<idlechar>() : nullptr;
        return someone && someone->CanWander;
    }

    bool stopped(const restholder& area, const std::string& name, MoveDirection heading) {
        const Object* hit = ahead(heading);
        stops.push_back({name, placeIn(area, courier().position()), hit ? nameOf(*hit, area) : "nothing seen",
                         heldBySomeoneWalking(heading)});
        holdDirection(*bot, MoveDirection::none);
        step();
        return false;
    }
};

// A plaza's restaurant doors, a neighbourhood's streets, and at home the courier's own door and every plot for sale,
// where the car stands on the road.
TEST_P(StraightWalks, ToEveryDoorFromWhereverTheCourierStartsAndBack) {
    restholder& area = *areas().find(GetParam());
    areas().SetInteriorActive(area.name, false, "");
    if (!area.StreetSigns.empty()) {
        std::vector<Goal> signs;
        for (const DHStreetSign* sign : area.StreetSigns) {
            const std::vector<Goal> goals = street(area, *sign);
            walkToAndFromTheCar(area, goals);
            walkBetween(area, goals, goals);
            signs.push_back(goals.front());
        }
        // A player reads one sign after another until one covers the house number, and after a delivery goes on to
        // the next street or back to the car.
        walkBetween(area, signs, signs);
        walkOnFrom(area, doorSteps(area), signs);
    } else {
        const std::vector<Goal> doors = doorsOf(area);
        walkAlongFronts(area, doors);
        walkToAndFromTheCar(area, doors);
        walkBetween(area, doors, doors);
        // At home, the plots are walked to from the car and the front door, and back.
        const std::vector<Goal> plots = plotsForSale(area);
        walkToAndFromTheCar(area, plots);
        walkBetween(area, doors, plots);
        walkBetween(area, plots, doors);
        std::vector<Goal> everywhere = doors;
        std::ranges::copy(plots, std::back_inserter(everywhere));
        walkOnFrom(area, waysOut(area), everywhere);
        // The plazas' walks; home is walled in within its ground.
        if (!area.MainNHZone) walkAlongTheEdgesOfWalks(area);
    }
    report();
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(tight.empty());
    EXPECT_TRUE(noWay.empty());
    EXPECT_TRUE(missed.empty());
    EXPECT_TRUE(farFromTheMark.empty());
}

INSTANTIATE_TEST_SUITE_P(Town, StraightWalks, testing::ValuesIn(walkedAreas));

} // namespace
