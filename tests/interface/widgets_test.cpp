/*
 * Puts buttons on a panel in front of the game and checks which of them a click or finger reaches,
 * how widgets keep to the window's edges and how a popup list closes. Clicked names collect in the
 * fixture's list over a whole test, so each comparison covers all the clicks so far. Scripted
 * touches are in pixels of the 1280x720 window, whose middle, 640 360, is the panel's origin.
 */
#include "engine/ui/popup_list.h"
#include "interface/test_page.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

using Widgets = PageTest;

TEST_F(Widgets, AClickReachesOnlyTheTopmostButtonThatIsShown) {
    addButton(*root, "under");
    Object& over = addButton(*root, "over");
    addWidget(*root, "decoration");

    // All three widgets lie on the origin. The decoration is on top but has no button, so the
    // click goes through it to "over".
    clickAt({});
    over.get<Button>()->setEnabled(false);
    clickAt({});
    EXPECT_THAT(clicks, ElementsAre("over")) << "a disabled button swallows the click";

    over.setActive(false);
    clickAt({});
    // With the panel off even "under" is out of reach, so the list gains nothing from the last
    // click.
    root->get<Panel>()->setEnabled(false);
    clickAt({});
    EXPECT_THAT(clicks, ElementsAre("over", "under"));
}

TEST_F(Widgets, APressIsNoClickOnceItHasSlidOffOrBeenCovered) {
    addButton(*root, "left", {-100, 0});
    addButton(*root, "right", {100, 0});
    // Pressed on "left" at 640 - 100 = 540 and lifted over "right" at 740: neither is clicked.
    play("touch 1 540 360\nframes 1\ntouch 1 740 360\nframes 1\ntouch 1 up\nframes 1");

    play("touch 1 540 360\nframes 1");
    // The cover arrives between press and release, at the same place as the button that was
    // pressed.
    addButton(*root, "cover", {-100, 0});
    play("touch 1 up\nframes 1");
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Widgets, EachFingerHoldsItsOwnButton) {
    Object& left = addButton(*root, "left", {-100, 0});
    Object& right = addButton(*root, "right", {100, 0});
    play("touch 1 540 360\ntouch 2 740 360\nframes 1");
    EXPECT_TRUE(ui().isTouched(left) && ui().isTouched(right));

    // Lifting one finger clicks its own button and leaves the other one pressed.
    play("touch 2 up\nframes 1");
    EXPECT_EQ(left.get<Button>()->state(), ButtonState::Pressed);
    EXPECT_FALSE(ui().isTouched(right));
    EXPECT_THAT(clicks, ElementsAre("right"));
}

TEST_F(Widgets, AnchoredWidgetsKeepTheirDistanceFromTheEdgeInEveryWindow) {
    const Widget& plate = *root->scene().findActive("locationplate")->get<Widget>();
    const struct {
        const char* size;
        // The distance grows with the smaller of the two window ratios to 1280x720. For 2560x1080
        // those are 2 and 1.5, so 16 and 12 pixels become 24 and 18, and 2560 - 24 = 2536.
        int rightEdge, top;
    } windows[] = {{"2560x1080", 2536, 18}, {"640x360", 632, 6}, {"1280x960", 1264, 12}, {"1280x720", 1264, 12}};
    for (const auto& window : windows) {
        play(std::string("resize ") + window.size + "\nframes 1");
        const PixelRect rect = ui().pixelRect(plate).value();
        EXPECT_EQ(rect.x + rect.width, window.rightEdge) << window.size;
        EXPECT_EQ(rect.y, window.top) << window.size;
    }
}

TEST_F(Widgets, APopupListTakesAChoiceOrClosesAtAClickOutside) {
    addButton(*root, "beside", {300, 0});
    auto& list = addButton(*root, "list").add<PopupList>();
    list.items = {"tea", "soup"};

    clickAt({});
    // Lands on the second entry of the opened list, index 1.
    clickAt({0, -200});
    EXPECT_EQ(list.selection(), 1);

    clickAt({});
    // The click that closes the list is used up by it, so "beside" under the pointer isn't
    // clicked.
    clickAt({300, 0});
    EXPECT_FALSE(list.isOpen());
    EXPECT_THAT(clicks, ElementsAre("list", "list"));
}
