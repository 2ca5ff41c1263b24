// A road's things are made as the camera comes near, let go once it has passed, and come round after its length.
#include "driving/drive/roadside_scenery.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/test_scene.h"

#include <gmock/gmock.h>

#include <map>

namespace {

// Builds a scene tree in memory in place of a file. The file and line are filled in as a loaded
// node would have them.
DataNode text(std::string key, std::string value) {
    return {.key = std::move(key), .text = std::move(value), .file = "roads.yaml", .line = 4};
}

DataNode holder(DataKind kind, std::string key, std::vector<DataNode> items) {
    return {.kind = kind, .key = std::move(key), .items = std::move(items), .file = "roads.yaml", .line = 2};
}

DataNode place(float x, float y) {
    return holder(DataKind::List, "at", {text("", std::to_string(x)), text("", std::to_string(y))});
}

// An empty name or an empty list of children leaves that entry out altogether, which is how the
// nameless row is made.
DataNode thing(std::string name, float x, float y = 0, std::vector<DataNode> children = {}) {
    std::vector<DataNode> entries{place(x, y)};
    if (!name.empty()) entries.push_back(text("name", std::move(name)));
    if (!children.empty()) entries.push_back(holder(DataKind::List, "children", std::move(children)));
    return holder(DataKind::Map, "", std::move(entries));
}

// A road of 3,000 units: a at 100, b at 1,500, and a row at 2,600 holding c at 2,650 and d at 2,900, 15 up.
std::string roadScene() {
    const DataNode road = holder(
        DataKind::Map, "",
        {text("name", "road"), holder(DataKind::Map, "RoadsideScenery", {text("length", "3000")}),
         holder(DataKind::List, "children",
                {thing("a", 100), thing("b", 1500), thing("", 2600, 10, {thing("c", 50), thing("d", 300, 5)})})});
    const DataNode eye = holder(DataKind::Map, "", {text("name", "eye"), holder(DataKind::Map, "Camera", {})});
    return encodeDataTree(holder(DataKind::Map, "", {holder(DataKind::List, "objects", {road, eye})}));
}

class Roadside : public SceneTest {
protected:
    Roadside() {
        // Both types must be known to the registry before the scene is loaded, since its objects
        // name them as components.
        registry.add<RoadsideScenery>("RoadsideScenery");
        registry.add<Camera>("Camera");
        scene.load(std::make_unique<DataTree>(roadScene()), registry);
    }

    // Each thing that stands by the road, by its name, with where it stands in the world.
    std::multimap<std::string, Vec2> madeWithTheCameraAt(float x) {
        scene.findActive("eye")->setPosition({x, 0});
        runFrames(2);
        // A multimap, so that a thing made twice shows up as an extra entry and fails the exact
        // match.
        std::multimap<std::string, Vec2> made;
        // The things are direct children of the road, even those from the row: c is listed at 2600
        // + 50 and 10 up, and the row itself does not appear.
        for (const auto& child : scene.findActive("road")->children())
            if (child->isActive()) made.emplace(child->name(), child->position());
        return made;
    }

    ComponentRegistry registry;
};

using testing::Pair;
using testing::UnorderedElementsAre;

TEST_F(Roadside, MakesWhatIsNearTheCameraOnceAndComesRoundAfterItsLength) {
    // The end of the road also lies behind its start: c at 2650 - 3000 = -350 and d at 2900 - 3000
    // = -100. From here b is too far away.
    const auto atTheStart =
        UnorderedElementsAre(Pair("a", Vec2{100, 0}), Pair("c", Vec2{-350, 10}), Pair("d", Vec2{-100, 15}));
    EXPECT_THAT(madeWithTheCameraAt(0), atTheStart);
    // A small move that brings nothing new into reach. The same three must remain, without copies.
    EXPECT_THAT(madeWithTheCameraAt(100), atTheStart);
    EXPECT_THAT(madeWithTheCameraAt(1500), UnorderedElementsAre(Pair("b", Vec2{1500, 0})));
    // Past the end the road begins again, so a stands at 100 + 3000 = 3100.
    EXPECT_THAT(madeWithTheCameraAt(2800),
                UnorderedElementsAre(Pair("c", Vec2{2650, 10}), Pair("d", Vec2{2900, 15}), Pair("a", Vec2{3100, 0})));
}

TEST_F(Roadside, OpensWhereItIsToldAndComesRoundFromThere) {
    // Fills the usual stretch first, so the call below has to replace things that are already
    // made.
    madeWithTheCameraAt(0);
    scene.findActive("road")->get<RoadsideScenery>()->openAt(2500);
    // Everything moves back by 2500: c to 150 and d to 400. The next a would stand at 100 + 3000 -
    // 2500 = 600, still out of reach from 0 but made once the camera gets there.
    EXPECT_THAT(madeWithTheCameraAt(0), UnorderedElementsAre(Pair("c", Vec2{150, 10}), Pair("d", Vec2{400, 15})));
    EXPECT_THAT(madeWithTheCameraAt(600),
                UnorderedElementsAre(Pair("c", Vec2{150, 10}), Pair("d", Vec2{400, 15}), Pair("a", Vec2{600, 0})));
}

TEST_F(Roadside, KeepsNothingMadeWhileSwitchedOff) {
    // Makes b, so there is something to drop when the road is switched off.
    madeWithTheCameraAt(1500);
    Object& road = *scene.findActive("road");
    road.setActive(false);
    runFrames();
    EXPECT_TRUE(road.children().empty());
    road.setActive(true);
    // Once switched on again the road makes b anew, and just once.
    EXPECT_THAT(madeWithTheCameraAt(1500), UnorderedElementsAre(Pair("b", Vec2{1500, 0})));
}

} // namespace
