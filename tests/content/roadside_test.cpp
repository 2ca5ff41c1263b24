// Each road runs a long way before any stretch of it comes again, and has landmarks of its own along it.
#include "driving/drive/roadside_scenery.h"
#include "support/game_test.h"
#include "town/areas/areas.h"
#include "town/areas/restholder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace {

// How long a road must run before it may show what it has shown already, and what one screen shows of it.
constexpr float longestDrive = 25000;
constexpr float screenWidth = 427;

// Everything that a thing's description says but where it stands.
std::string whatItIs(DataView description, bool top = true) {
    // The result holds the key, then the value or the parts in braces, so a map `SpriteRenderer`
    // with `sprite` set to `oak` reads `SpriteRenderer{sprite=oak,}`. Two things get the same
    // string only when they agree part by part and in order.
    std::string what(description.key());
    if (description.kind() != DataKind::Map && description.kind() != DataKind::List)
        return what + '=' + std::string(description.text());
    what += '{';
    // Only the outermost call drops `at`; the recursive calls pass false, so an `at` deeper down
    // stays in the string and still tells two things apart.
    for (const DataView part : description.items())
        if (!top || part.key() != "at") what += whatItIs(part, false) + ',';
    return what + '}';
}

// A missing entry counts as an empty string, so callers can compare the result without testing for
// the entry first.
std::string textOf(DataView entry) {
    return entry ? std::string(entry.text()) : "";
}

std::string spriteOf(DataView description) {
    const DataView renderer = description.find("SpriteRenderer");
    return renderer ? textOf(renderer.find("sprite")) : "";
}

struct Placed {
    std::string what;
    Vec2 at;
};

std::vector<Placed> laidAlong(const RoadsideScenery& road) {
    std::vector<Placed> laid;
    for (const RoadsideScenery::Thing& thing : road.things())
        laid.push_back({whatItIs(thing.description), thing.place});
    // showsTheSame walks two stretches in step, so the order must not depend on how the road lists
    // its things. The description settles the order of two things that stand at the same point.
    std::ranges::sort(laid, [](const Placed& a, const Placed& b) {
        return std::tie(a.at.x, a.at.y, a.what) < std::tie(b.at.x, b.at.y, b.what);
    });
    return laid;
}

// Whether the screen that starts at thing `first` shows the same as the one that starts at `second`.
bool showsTheSame(const std::vector<Placed>& laid, std::size_t first, std::size_t second) {
    const float shift = laid[second].at.x - laid[first].at.x;
    for (std::size_t a = first, b = second;; ++a, ++b) {
        const bool aEnds = a == laid.size() || laid[a].at.x >= laid[first].at.x + screenWidth;
        const bool bEnds = b == laid.size() || laid[b].at.x >= laid[second].at.x + screenWidth;
        // Both screens must run out of things at the same step: three things against four is a
        // difference. If the second one runs into the end of the list, its view is cut short and
        // doesn't count as a repeat.
        if (aEnds || bEnds) return aEnds && bEnds && b != laid.size();
        // The distance is compared exactly, so a stretch counts as repeated only when its things
        // all lie the same `shift` further on.
        if (laid[a].what != laid[b].what || laid[a].at.y != laid[b].at.y || laid[b].at.x - laid[a].at.x != shift)
            return false;
    }
}

class Roads : public GameTest {
protected:
    std::vector<RoadsideScenery*> roadsides() {
        std::vector<RoadsideScenery*> found;
        for (const restholder* road : areas().DriveAreas)
            for (RoadsideScenery* roadside : road->object().collectEvenInactive<RoadsideScenery>())
                found.push_back(roadside);
        return found;
    }
};

TEST_F(Roads, ShowNoStretchTwiceWithinTheLongestDrive) {
    launch();
    // ASSERT rather than EXPECT, because the loop below would pass without checking a thing if no
    // roads were found.
    ASSERT_EQ(roadsides().size(), 4);
    for (const RoadsideScenery* road : roadsides()) {
        SCOPED_TRACE(road->object().parent()->name());
        EXPECT_GE(road->length(), longestDrive);
        const std::vector<Placed> laid = laidAlong(*road);
        // Two equal screens begin with equal things, so only pairs within one group need
        // comparing. The indices in a group rise with x, which puts the later stretch second.
        std::map<std::string, std::vector<std::size_t>> alike;
        for (std::size_t i = 0; i < laid.size(); ++i) alike[laid[i].what].push_back(i);
        int repeats = 0;
        for (const auto& [what, places] : alike)
            for (std::size_t a = 0; a < places.size() && repeats < 3; ++a)
                for (std::size_t b = a + 1; b < places.size() && repeats < 3; ++b)
                    if (showsTheSame(laid, places[a], places[b]))
                        ADD_FAILURE() << "what stands from " << laid[places[a]].at.x << " comes again at "
                                      << laid[places[b]].at.x << (++repeats, "");
    }
}

TEST_F(Roads, EachHasLandmarksOfItsOwnAllAlongIt) {
    launch();
    std::map<std::string, int> shown;
    // The counts cover all the roads and must be complete before the next loop, or a sprite that
    // comes again on a later road would still seem unique.
    for (const RoadsideScenery* road : roadsides())
        for (const RoadsideScenery::Thing& thing : road->things()) ++shown[spriteOf(thing.description)];

    for (const RoadsideScenery* road : roadsides()) {
        SCOPED_TRACE(road->object().parent()->name());
        std::vector<float> places;
        for (const RoadsideScenery::Thing& thing : road->things()) {
            if (textOf(thing.description.find("tag")) != "landmark") continue;
            places.push_back(thing.place.x);
            EXPECT_EQ(shown[spriteOf(thing.description)], 1) << spriteOf(thing.description) << " stands elsewhere too";
        }
        // Has to be an ASSERT, since front() and back() below need a list that isn't empty.
        ASSERT_GE(places.size(), 5);
        // The first gap measured is the one across the road's end, from the last landmark on to
        // the first one of the next round: with a length of 30000, the first at 1000 and the last
        // at 28000, it is 1000 + 30000 - 28000 = 3000.
        float widestGap = places.front() + road->length() - places.back();
        for (std::size_t i = 1; i < places.size(); ++i) widestGap = std::max(widestGap, places[i] - places[i - 1]);
        EXPECT_LE(widestGap, road->length() / 4);
    }
}

} // namespace
