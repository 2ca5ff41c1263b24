#include "playtest/bot/walking.h"

#include "core/maingame.h"
#include "core/util/geometry.h"
#include "playtest/bot/bot.h"
#include "playtest/screen.h"
#include "town/areas/area_moves.h"
#include "town/areas/area_warp.h"
#include "town/areas/areas.h"
#include "town/figures/idlechar.h"
#include "town/figures/mc_move.h"

#include <fmt/core.h>

#include <deque>
#include <map>

namespace {

constexpr int longestWalk = 7200;
// Someone who is in the way may move on.
constexpr int framesBetweenPlans = 30;
constexpr int steeringFinger = 7;

float remaining(const WalkMap::Leg& leg) {
    const Vec2 ahead = (leg.end - courier().position()) * vectorOf(leg.direction);
    return ahead.x + ahead.y;
}

// False when something stops the courier on the way.
bool walkLeg(Bot& bot, const WalkMap::Leg& leg) {
    constexpr int patience = 4;
    holdDirection(bot, leg.direction);
    for (int stalled = 0; remaining(leg) > courier().speed() / 2;) {
        const Vec2 before = courier().position();
        bot.step();
        stalled = courier().position() == before ? stalled + 1 : 0;
        if (stalled == patience) return false;
    }
    return true;
}

// A player may have left the courier in a gap that the bot would never choose.
std::optional<std::vector<WalkMap::Leg>> planWay(const WalkMap::Goal& goal) {
    for (const WalkMap::Precision precision : {WalkMap::forWalking, WalkMap::exact}) {
        const WalkMap map(courier().position(), areas().ActiveInterior->bounds().value(), precision);
        if (const std::optional<Vec2> end = map.nearest(goal)) return map.wayTo(*end);
    }
    return std::nullopt;
}

void followPlan(Bot& bot, const WalkMap::Goal& goal) {
    const std::optional<std::vector<WalkMap::Leg>> way = planWay(goal);
    if (!way) return bot.step(framesBetweenPlans);
    for (const WalkMap::Leg& leg : *way)
        if (!walkLeg(bot, leg)) break;
    holdDirection(bot, MoveDirection::none);
    bot.step();
}

// The first door on a shortest way from the active area to that one.
const AreaWarp* doorToward(const restholder& destination) {
    std::map<const restholder*, const AreaWarp*> firstDoors{{areas().ActiveInterior, nullptr}};
    for (std::deque<const restholder*> open{areas().ActiveInterior}; !open.empty(); open.pop_front()) {
        const AreaWarp* firstDoor = firstDoors[open.front()];
        if (open.front() == &destination) return firstDoor;
        for (const AreaWarp* warp : open.front()->Positions) {
            if (warp->MarkerOnly || warp->BlockEntrance || !warp->worksAtHouseLevel(save().HouseLevel)) continue;
            const restholder* beyond = areas().find(warp->TargetArea);
            if (beyond && firstDoors.emplace(beyond, firstDoor ? firstDoor : warp).second) open.push_back(beyond);
        }
    }
    return nullptr;
}

} // namespace

void holdDirection(Bot& bot, MoveDirection direction) {
    constexpr std::array actions{Action::Left, Action::Right, Action::Up, Action::Down};
    // A phone has no arrows on its screen while a pad is in use.
    const bool byTouch = bot.usesTouch() && !game().controllerenabled;
    for (const MoveDirection each : straightDirections)
        bot.player().hold(actions[static_cast<int>(each)], each == direction && !byTouch);
    if (!byTouch) return;
    if (const std::optional<Vec2> arrow = pixelOf("MobileDPad", std::string(nameOf(direction))))
        bot.player().touch(steeringFinger, *arrow);
    else
        bot.player().releaseAll();
}

void walkTo(Bot& bot, std::string_view what, const WalkMap::Goal& goal) {
    const auto arrived = [&] { return goal(courier().position()); };
    bot.keepAt(
        what, arrived, [&] { courier().takesInput() ? followPlan(bot, goal) : bot.readOn(); }, longestWalk);
}

void walkNear(Bot& bot, std::string_view what, Vec2 point, float range) {
    walkTo(bot, what, [=](Vec2 place) { return distance(place, point) < range - rangeMargin; });
}

void approach(Bot& bot, std::string_view what, Vec2 point, float range, const std::function<bool()>& prompted) {
    // By touch a prompt is no use without the button that acts on it, which someone passing by may have taken for a
    // chat and taken away again when they walked on. Going out of range and back brings it back.
    const auto mayAct = [&] { return prompted() && (!bot.usesTouch() || canClick("SM1", "enterbutton")); };
    // Something else may hold the prompt at the rim of the range, so each try goes farther in.
    for (float aim = range; !mayAct(); aim -= WalkMap::forWalking.spacing) {
        if (aim <= 2 * rangeMargin) bot.fail(fmt::format("gets no prompt at {}", what));
        walkTo(bot, what, [=](Vec2 place) { return distance(place, point) > range + rangeMargin; });
        walkNear(bot, what, point, aim);
        bot.step();
    }
}

void approach(Bot& bot, const AreaWarp& warp) {
    const auto prompted = [&] { return game().HasActiveAreaWarp && areaMoves().promptingWarp() == &warp; };
    approach(bot, "the warp " + warp.idname, warp.position(), warp.DistanceTest, prompted);
}

void interact(Bot& bot) {
    bot.use(Action::Confirm, "SM1", "enterbutton");
}

bool canWalkTo(const restholder& area) {
    return areas().ActiveInterior == &area || doorToward(area);
}

void goToArea(Bot& bot, std::string_view name) {
    const restholder* destination = areas().find(name);
    if (!destination || !areas().ActiveInterior) bot.fail(fmt::format("knows no way to \"{}\"", name));
    bot.sitThroughScenes();
    while (areas().ActiveInterior != destination) {
        const AreaWarp* door = doorToward(*destination);
        if (!door) bot.fail(fmt::format("finds no doors that lead to \"{}\"", name));
        if (courier().LockMovement) bot.fail("is held in place");
        approach(bot, *door);
        interact(bot);
        bot.waitFor("the area " + door->TargetArea, [&] { return game().area.name == door->TargetArea; });
        bot.sitThroughScenes();
    }
}

std::optional<MoveDirection> talkingSide(Vec2 place, const idlechar& character) {
    const Rect box = character.mytalkbox->get<BoxCollider>()->bounds();
    for (const MoveDirection side : straightDirections) {
        const Vec2 mark = courier().localFootprint().at(place).side(side).center;
        if (box.overlaps(Rect::between(mark, mark + vectorOf(side) * mcMove::talkReach))) return side;
    }
    return std::nullopt;
}

void talkTo(Bot& bot, const idlechar& character) {
    const std::string what = "a chat with " + character.CharId;
    // There may be a fence on that side.
    std::optional<MoveDirection> lastSide;
    // A blocked courier doesn't turn, so it comes up to the character head on.
    const auto sideAhead = [&](Vec2 place) -> std::optional<MoveDirection> {
        constexpr float runUp = 8;
        if (talkingSide(place, character)) return std::nullopt;
        for (const MoveDirection side : straightDirections)
            if (side != lastSide && talkingSide(place + vectorOf(side) * runUp, character) == side) return side;
        return std::nullopt;
    };
    const auto tryToTalk = [&] {
        if (game().chatboxavailable && talkingSide(courier().position(), character)) return interact(bot);
        walkTo(bot, what, [&](Vec2 place) { return sideAhead(place).has_value(); });
        lastSide = sideAhead(courier().position());
        holdDirection(bot, lastSide.value());
        for (int frame = 0; frame < framesBetweenPlans && !game().chatboxavailable; ++frame) bot.step();
        holdDirection(bot, MoveDirection::none);
        bot.step();
    };
    bot.keepAt(
        what, [] { return game().TextDialogueOpen; }, tryToTalk, longestWalk);
    bot.sitThroughScenes();
}
