#include "core/text/texts.h"
#include "core/util/geometry.h"
#include "delivery/run_test.h"
#include "engine/physics/box_collider.h"
#include "town/areas/areas.h"
#include "town/areas/arrivalspot.h"
#include "town/areas/restholder.h"
#include "town/figures/mc_move.h"

#include <fmt/core.h>

namespace {

// Far from every area, so that nothing stands near the car but the courier.
constexpr Vec2 emptyLand{-2000, 2000};

// Each way a car stands in a parking spot of some area, by the box that it fills.
std::vector<Rect> carShapes() {
    std::vector<Rect> shapes;
    for (const restholder* area : areas().AllInteriors)
        for (const arrivalspot* spot : area->ArrivalSpots) {
            const BoxCollider& car = *spot->object().child("car")->get<BoxCollider>();
            const Rect shape = Rect::around(car.offset(), car.size());
            if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end()) shapes.push_back(shape);
        }
    return shapes;
}

// The courier walks up to the car from each side, holding one key as a player does, and wherever the car stops him it
// offers the drive.
TEST_F(RunTest, TheParkedCarOffersTheDriveFromEverySide) {
    struct Approach {
        const char* from;
        const char* key;
        Vec2 heading;
    };
    begin();
    playUntil([] { return areas().canDriveOff() && !values.IgnoreInput && !game().chatboxavailable; });
    arrivalspot& spot = *areas().ActiveInterior->OrderArrival;
    spot.object().setPosition(emptyLand);
    BoxCollider& body = *spot.object().child("car")->get<BoxCollider>();
    const std::vector<Rect> shapes = carShapes();
    ASSERT_GE(shapes.size(), 2U) << "cars stand both ways";
    for (const Rect& shape : shapes) {
        body.setBox(shape.center(), shape.size());
        const Rect car = shape.moved(emptyLand);
        for (const Approach& way : {
                 Approach{"the south", "Up", {0, 1}},
                 Approach{"the north", "Down", {0, -1}},
                 Approach{"the west", "Right", {1, 0}},
                 Approach{"the east", "Left", {-1, 0}},
             }) {
            courier().GivePosition(emptyLand + Vec2{0, 500});
            step(2);
            ASSERT_FALSE(spot.ReturnToCarClose);
            const Vec2 start =
                car.center() - Vec2{way.heading.x * (car.size().x / 2 + 60), way.heading.y * (car.size().y / 2 + 60)};
            courier().GivePosition(start);
            play(std::string("key ") + way.key + " down\nframes 90\nkey " + way.key + " up\nframes 2");
            const Vec2 reached = courier().position() - emptyLand;
            const std::string where = fmt::format("from {}, at [{}, {}], by a car {} by {}", way.from, reached.x,
                                                  reached.y, shape.size().x, shape.size().y);
            EXPECT_LT(distance(reached + emptyLand, start), 89) << where << ": the car should have stopped him";
            EXPECT_TRUE(areas().canDriveOff()) << where;
            EXPECT_EQ(label("AreaWarpParent", "text"), texts().FindText("startdriving1")) << where;
        }
    }
}

} // namespace
