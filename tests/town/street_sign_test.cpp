#include "town/addresses/street.h"
#include "town/gps/in_reach.h"
#include "town_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

class StreetSign : public TownTest {
protected:
    // A street of a customers' neighbourhood, taken to empty land before the neighbourhood is entered, so that nothing
    // else stands near its sign.
    static DHStreetSign& streetOnEmptyLand() {
        restholder& neighbourhood = *areas().AllNH.front();
        DHStreetSign& street = *neighbourhood.StreetSigns.front();
        street.object().setPosition(emptyLand);
        areas().SetInteriorActive(neighbourhood.name, false, "");
        return street;
    }
};

// The courier walks toward the sign from each side, and along the back of its post and of its board. The post stops
// him as far back as it is drawn, and the sign answers from wherever he stands round it; it is drawn in front of him
// only from behind.
TEST_F(StreetSign, ItIsReadFromEverySideWhereItsPostStopsTheCourier) {
    struct Approach {
        const char* from;
        Vec2 start;
        const char* key;
        Vec2 heading;
        bool stopped;
        bool inReach;
        bool courierInFront;
    };
    beginFreely();
    const DHStreetSign& street = streetOnEmptyLand();
    const SpriteRenderer& sign = *street.object().child("sign")->get<SpriteRenderer>();
    for (const Approach& way : {
             Approach{"the left, level with its foot", {-30, 0}, "Right", {1, 0}, true, true, true},
             Approach{"the right, level with its foot", {30, 2}, "Left", {-1, 0}, true, true, true},
             Approach{"in front", {0, -30}, "Up", {0, 1}, true, true, true},
             Approach{"behind", {0, 30}, "Down", {0, -1}, true, true, false},
             Approach{"along the back of its post", {-30, 8}, "Right", {1, 0}, true, true, true},
             Approach{"along the back of its board", {30, 20}, "Left", {-1, 0}, false, true, false},
         }) {
        standAt(emptyLand + way.start);
        play(std::string("key ") + way.key + " down\nframes 30\nkey " + way.key + " up");
        const Vec2 reached = courier().position() - emptyLand;
        const std::string where = fmt::format("from {}, at [{}, {}]", way.from, reached.x, reached.y);
        EXPECT_EQ(reached != way.start + way.heading * 30, way.stopped) << where;
        EXPECT_EQ(game().DHSignIsClose, way.inReach) << where;
        EXPECT_EQ(courier().MySprite->order() > sign.order(), way.courierInFront) << where;
    }
}

// Wherever the courier's picture touches the sign's, beside its board or behind it where the board is drawn over him,
// the sign answers, though he stands further from its foot than its reach; a step clear of the board, it doesn't.
TEST_F(StreetSign, ItIsReadWhereverTheCourierTouchesItsPostOrBoard) {
    struct Place {
        const char* where;
        // Of the sign's picture, from its bottom left corner to its top right one.
        Vec2 along;
        // The side of it that the courier stands at, and how far clear of it.
        Vec2 side;
        float clear;
        bool inReach;
    };
    beginFreely();
    const DHStreetSign& street = streetOnEmptyLand();
    const Rect sign = street.object().child("sign")->get<SpriteRenderer>()->bounds();
    const Rect body = courier().MySprite->bounds().moved(-courier().position());
    for (const Place& place : {
             Place{"beside the top of its board, on the right", {1, 1}, {1, 0}, 0, true},
             Place{"beside the top of its board, on the left", {0, 1}, {-1, 0}, 0, true},
             Place{"beside the middle of its board, on the right", {1, 0.8F}, {1, 0}, 0, true},
             Place{"on top of its board, at its right end", {1, 1}, {0, 1}, 0, true},
             Place{"on top of its board, at its left end", {0, 1}, {0, 1}, 0, true},
             Place{"a step clear of the top of its board, on the right", {1, 1}, {1, 0}, 4, false},
             Place{"a step clear of the top of its board, on the left", {0, 1}, {-1, 0}, 4, false},
             Place{"a step above its board", {0.5F, 1}, {0, 1}, 4, false},
         }) {
        const Vec2 touched = sign.min + (sign.max - sign.min) * place.along;
        // The courier's edge that faces the sign lies on the touched point, or as far clear of it.
        Vec2 at = touched + place.side * place.clear;
        at.x -= place.side.x > 0 ? body.min.x : place.side.x < 0 ? body.max.x : body.center().x;
        at.y -= place.side.y > 0 ? body.min.y : body.center().y;
        standAt(at);
        EXPECT_EQ(game().DHSignIsClose, place.inReach)
            << place.where << fmt::format(", at [{}, {}]", at.x - emptyLand.x, at.y - emptyLand.y);
    }
}

// The panels fade over what is in reach, and for a sign that is its post and board, not the houses down its street.
TEST_F(StreetSign, InReachItIsKeptInSightAloneWithoutItsHouses) {
    beginFreely();
    const DHStreetSign& street = streetOnEmptyLand();
    standAt(emptyLand + Vec2{-30, 0});
    play("key Right down\nframes 30\nkey Right up");
    ASSERT_TRUE(street.isInReach());
    const Rect sign = street.object().child("sign")->get<SpriteRenderer>()->bounds();
    const std::vector<Rect> kept = picturesInReach();
    ASSERT_FALSE(kept.empty());
    for (const Rect& picture : kept)
        EXPECT_TRUE(sign.grown(Vec2{1, 1}).contains(picture.center()))
            << picture.center().x << ", " << picture.center().y;
}

// Once the street has been read, the player looks along its houses for the number, so the panels fade over them
// while the courier walks past them, and not once he has walked away.
TEST_F(StreetSign, OnceReadItsHousesAreKeptInSightWhileTheCourierWalksPastThem) {
    beginFreely();
    DHStreetSign& street = streetOnEmptyLand();
    street.HasBeenRead = true;
    std::vector<Rect> houses;
    for (const DHDropOff* front : street.DropOffSpots)
        houses.push_back(front->object().parent()->get<SpriteRenderer>()->bounds());
    ASSERT_FALSE(houses.empty());
    const auto kept = [](const Rect& house) { return std::ranges::count(picturesInReach(), house) == 1; };

    const Vec2 beforeTheFirstDoor{street.DropOffSpots.front()->object().position().x, emptyLand.y};
    for (const Vec2 place : {beforeTheFirstDoor, beforeTheFirstDoor + Vec2{40, 10}}) {
        standAt(place);
        for (const Rect& house : houses) EXPECT_TRUE(kept(house)) << place.x << ", " << place.y;
    }
    standAt(beforeTheFirstDoor + Vec2{0, -120});
    for (const Rect& house : houses) EXPECT_FALSE(kept(house));

    street.HasBeenRead = false;
    standAt(beforeTheFirstDoor);
    for (const Rect& house : houses) EXPECT_FALSE(kept(house)) << "a street not read yet is only walked past";
}

// While the house is still to be found in a neighbourhood, every sign there is something the player looks for, near
// or far; once it is found, only the sign in reach.
TEST_F(StreetSign, WhileTheHouseIsSoughtEverySignIsKeptInSight) {
    beginFreely();
    DHStreetSign& street = streetOnEmptyLand();
    standAt(emptyLand + Vec2{0, -200});
    const auto kept = [](const DHStreetSign& sign) {
        const Rect board = sign.object().child("sign")->get<SpriteRenderer>()->bounds();
        return std::ranges::count(picturesInReach(), board) == 1;
    };
    const auto& signs = areas().ActiveInterior->StreetSigns;
    ASSERT_GT(signs.size(), 1);
    EXPECT_FALSE(kept(street));

    DHDropOff& house = *signs.back()->DropOffSpots.front();
    house.IsAdress = true;
    for (const DHStreetSign* sign : signs) EXPECT_TRUE(kept(*sign));

    house.IsAdress = false;
    for (const DHStreetSign* sign : signs) EXPECT_FALSE(kept(*sign));
}

} // namespace
