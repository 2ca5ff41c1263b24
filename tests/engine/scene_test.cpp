/*
 * Builds scenes as data trees in memory, encodes them to bytes and loads them, then checks the
 * order of life-cycle calls, the lookup of names, destruction and the reporting of mistakes.
 * Witness components write each call into one shared list, which the tests compare as a whole. The
 * last test cuts the encoded bytes short instead of loading them into a scene.
 */
#include "engine/platform/asset_error.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/test_scene.h"

namespace {

// Outlives the single tests, so the Objects constructor empties it before each one.
std::vector<std::string> events;

struct Witness : Component {
    Handle<Witness> partner;
    int count = 0;

    void configure(Fields& fields) override {
        fields.read("partner", partner);
        fields.read("count", count);
    }
    void create() override { events.push_back("create " + object().name()); }
    void start() override { events.push_back("start " + object().name()); }
    void update() override { events.push_back("update " + object().name()); }
    void onDestroy() override { events.push_back("destroy " + object().name()); }
};

DataNode text(std::string key, std::string value) {
    return {.key = std::move(key), .text = std::move(value), .file = "town.yaml", .line = 7};
}

DataNode holder(DataKind kind, std::string key, std::vector<DataNode> items) {
    return {.kind = kind, .key = std::move(key), .items = std::move(items), .file = "town.yaml", .line = 3};
}

// Makes an object with a name, a Witness component holding the given fields, and a list of
// children that is written even when empty.
DataNode witness(std::string name, std::vector<DataNode> fields = {}, std::vector<DataNode> children = {}) {
    return holder(DataKind::Map, "",
                  {text("name", std::move(name)), holder(DataKind::Map, "Witness", std::move(fields)),
                   holder(DataKind::List, "children", std::move(children))});
}

std::string encodeScene(std::vector<DataNode> objects, std::vector<DataNode> templates = {}) {
    return encodeDataTree(holder(DataKind::Map, "",
                                 {holder(DataKind::List, "objects", std::move(objects)),
                                  holder(DataKind::List, "templates", std::move(templates))}));
}

class Objects : public SceneTest {
protected:
    Objects() {
        events.clear();
        registry.add<Witness>("Witness");
        // Registered as a feature as well, the Witness also lands on the scene's controller, which
        // is why maingame appears among the events.
        registry.addFeature<Witness>("Witness");
    }

    void load(const std::string& bytes) { scene.load(std::make_unique<DataTree>(bytes), registry); }

    ComponentRegistry registry;
};

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Objects, TheControllerIsCreatedFirstStartedLastAndSteppedFirst) {
    load(encodeScene({witness("group", {}, {witness("option")})}));
    runFrames();
    // Children are created and started before their parents but updated after them. The controller
    // is first in creating and updating and last in starting.
    EXPECT_THAT(events, ElementsAre("create maingame", "create option", "create group", "start option", "start group",
                                    "start maingame", "update maingame", "update group", "update option"));
}

TEST_F(Objects, ACopyUnderASwitchedOffParentIsCreatedAtOnceAndStartedWhenItShows) {
    load(encodeScene({}, {witness("cone")}));
    // Keeps the controller's own start and update out of the list, and the clearing below drops
    // its creation.
    scene.controller().setActive(false);
    Object& road = addRoot();
    road.setPosition({100, 0});
    road.setActive(false);
    events.clear();

    // The position is given in the scene, not under the parent: 130 under a road at 100 leaves a
    // local 30.
    const Object& cone = scene.instantiate(*scene.findTemplate("cone"), {130, 5}, &road);
    runFrames();
    EXPECT_THAT(events, ElementsAre("create cone"));
    EXPECT_EQ(cone.localPosition(), (Vec2{30, 5}));
    // A copy that is itself switched on is still not found as active while its parent is off.
    EXPECT_EQ(scene.findActive("cone"), nullptr);

    road.setActive(true);
    runFrames();
    EXPECT_THAT(events, ElementsAre("create cone", "start cone", "update cone"));
}

TEST_F(Objects, DestructionIsDeferredReachesSwitchedOffChildrenAndEmptiesHandles) {
    Object& car = addRoot();
    const Handle<Witness> wheel = &car.addChild("wheel").add<Witness>();
    wheel->object().setActive(false);
    car.destroy(0.5);
    // Asking twice must not destroy twice, so one destroy event is expected. Half a second is 30
    // frames: the handle still holds after 29 and is empty after 31.
    car.destroy(0.5);
    runFrames(29);
    EXPECT_TRUE(wheel);
    runFrames(2);
    EXPECT_FALSE(wheel);
    // No start is listed, because the wheel was switched off before its first frame.
    EXPECT_THAT(events, ElementsAre("create wheel", "destroy wheel"));
}

TEST_F(Objects, APathFindsTheNearestObjectOfThatName) {
    // A bare name is sought from the asking object outwards, so the bell finds the door beside it
    // and not the one under first, which comes earlier in the scene. A leading slash starts from
    // the top instead.
    load(encodeScene({witness("first", {}, {witness("door")}),
                      witness("second", {}, {witness("door"), witness("bell", {text("partner", "door")})}),
                      witness("far", {text("partner", "/second/door")})}));
    const Witness* secondDoor = scene.findActive("second")->child("door")->get<Witness>();
    EXPECT_EQ(scene.findActive("bell")->get<Witness>()->partner, secondDoor);
    EXPECT_EQ(scene.findActive("far")->get<Witness>()->partner, secondDoor);
}

TEST_F(Objects, MistakesInValuesNameTheirFileAndLine) {
    // A bad number, a misspelt field and a name that leads nowhere, in three objects of one load.
    // All three must appear in the one message, so loading may not stop at the first.
    const std::string bytes = encodeScene({witness("a", {text("count", "many")}), witness("b", {text("cuont", "1")}),
                                           witness("c", {text("partner", "nobody")})});
    EXPECT_THAT([&] { load(bytes); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                          HasSubstr("town.yaml:7: count \"many\": expected a whole number"),
                                          HasSubstr("town.yaml:7: cuont \"1\": Witness has no such field"),
                                          HasSubstr("town.yaml:7: partner \"nobody\": no such object"))));
}

TEST(BakedScene, CutShortAnywhereIsRefused) {
    const std::string bytes = encodeScene({witness("a")});
    // Tries every length from nothing up to one byte short of the whole.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(DataTree(bytes.substr(0, length)), AssetError) << length;
}

} // namespace
