#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "town/view/cameras.h"
#include "town/view/room_frame.h"
#include "town_test.h"

namespace {

// The living room, in world units, and the tip box at its tallest on a screen of 1280x720 and of 640x360.
constexpr Vec2 livingRoom{252, 156};
constexpr Rect tipBox1280{{8, 66}, {576, 164}};
constexpr Rect tipBox640{{4, 33}, {288, 82}};

TEST(RoomFrame, ARoomSitsLowerOrSmallerOnlyAsFarAsTheTipBoxNeeds) {
    struct Case {
        Vec2 room;
        PixelSize screen;
        int zoom;
        Rect panel;
        std::optional<RoomFrame> frame;
    };
    const Case cases[] = {
        // Lowered from a top edge at 126 to one at 165, 13 units of 3 pixels.
        {livingRoom, {1280, 720}, 3, tipBox1280, RoomFrame{3, 13}},
        // Already clear: the room's top edge is at 150, the box's foot at 131.
        {livingRoom, {1024, 768}, 3, Rect{{6, 53}, {461, 131}}, RoomFrame{3, 0}},
        // 312 pixels of room below a box that ends at 82 leave no room on 360: half the zoom.
        {livingRoom, {640, 360}, 2, tipBox640, RoomFrame{1, 0}},
        // A low room keeps its zoom and moves down: 264 pixels high, its top from 48 to 82.
        {{156, 132}, {640, 360}, 2, tipBox640, RoomFrame{2, 17}},
        // Larger than the view: it scrolls.
        {{900, 600}, {1280, 720}, 3, tipBox1280, std::nullopt},
        {{300, 100}, {640, 360}, 3, tipBox640, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<RoomFrame> frame = frameRoom(c.room, c.screen, c.zoom, c.panel);
        ASSERT_EQ(frame.has_value(), c.frame.has_value()) << c.room.x << " on " << c.screen.width;
        if (!frame) continue;
        EXPECT_EQ(frame->zoom, c.frame->zoom) << c.room.x << " on " << c.screen.width;
        EXPECT_EQ(frame->lowered, c.frame->lowered) << c.room.x << " on " << c.screen.width;
    }
}

class RoomFraming : public TownTest {
protected:
    static Rect widgetRect(const char* name) {
        const Widget& widget = *engine().scene().findActive(name)->get<Widget>();
        return widget.localRect().moved(widget.object().position());
    }

    // At each size the room is whole on the screen, and the tip box is up and clear of it.
    void expectClearAtEverySize() {
        for (const char* size : {"1280x720", "1024x768", "640x360"}) {
            play(std::string("resize ") + size + "\nframes 2");
            ASSERT_FALSE(label("TopPanel", "tiptext").empty()) << size;
            const Rect room = onScreen(*cameras().MainCharacterCamera, *areas().ActiveInterior->bounds());
            const Rect screen = Rect::around({}, ui().screen().layoutSize());
            EXPECT_FALSE(room.overlaps(widgetRect("tipbg"))) << size;
            EXPECT_TRUE(screen.contains(room.min) && screen.contains(room.max)) << size;
        }
    }
};

} // namespace

TEST_F(RoomFraming, TheLivingRoomSitsClearOfTheTipBoxAtEverySize) {
    begin();
    ASSERT_EQ(game().area.name, AreaName::GroundFloor);
    expectClearAtEverySize();

    // Afterwards the tip there is a longer one.
    play("resize 1280x720\nbot deliver\nbot goto MainNeighborhood\nbot goto MCHouse_0_F1");
    expectClearAtEverySize();
}
