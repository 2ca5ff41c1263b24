/*
 * Checks how options are selected and how pages are opened, closed, changed and moved, inside the
 * whole launched game. The focus tests build their own groups of buttons on the test panel; the
 * others use the game's real pages by name. Clicks on the built buttons are noted by the fixture,
 * so a test can tell how often one acted.
 */
#include "engine/ui/image.h"
#include "interface/focus/focus_group.h"
#include "interface/pages/menuparent.h"
#include "interface/pages/pages.h"
#include "interface/test_page.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class FocusTest : public PageTest {
protected:
    // One option for each character, named by its place; a dot is a disabled one.
    ControllerSelectParent& groupOf(std::string_view options) {
        Object& holder = root->addChild("group");
        for (std::size_t i = 0; i < options.size(); ++i)
            addButton(holder, std::to_string(i)).add<ControlSelectSub>().isenabled = options[i] != '.';
        auto& group = holder.add<ControllerSelectParent>();
        group.SetActive(true);
        return group;
    }
};

using PagesTest = PageTest;

} // namespace

TEST_F(FocusTest, ScrollingSkipsDisabledOptions) {
    const struct {
        std::string options;
        const char* from;
        // A jump of 0 stands for a single step, which wraps round the ends: in ".oo." going on
        // from 2 passes 3 and 0 and stops at 1. Direction 0 counts as forward. A jump doesn't wrap
        // but stops at the end: from 3 by 8 among ten gives 9, and if that is disabled it goes
        // back to the nearest enabled one, 6 in "ooooooo...".
        int direction, jump;
        const char* to;
    } cases[] = {
        {".oo.", "2", 1, 0, "1"},
        {".oo.", "1", -1, 0, "2"},
        {"ooo", "0", 0, 0, "1"},
        {".....", "0", 1, 0, "1"},
        {"o" + std::string(31, '.') + "o", "0", 1, 0, "32"},
        {"o" + std::string(32, '.'), "0", -1, 0, "0"},
        {"oooooooooo", "3", 1, 8, "9"},
        {"ooooooo...", "3", 1, 8, "6"},
        {".ooo", "2", -1, 6, "1"},
    };
    for (const auto& each : cases) {
        ControllerSelectParent& group = groupOf(each.options);
        group.SelectOption(each.from, false);
        // The 33-option rows make sure that a single step can pass 31 or more disabled options in
        // a row and still ends when the only enabled one is where it started.
        each.jump > 0 ? group.DoScrollMulti(each.direction, each.jump) : group.DoScroll(each.direction);
        EXPECT_EQ(group.SelectedOption, each.to) << each.options << " from " << each.from;
    }
}

TEST_F(FocusTest, AnOptionThatClicksOnSelectionActsOnceWhenClicked) {
    ControllerSelectParent& group = groupOf("oo");
    group.option("1")->ClickOnSelect = true;
    group.option("1")->object().add<ButtonControlParent>();
    // Both buttons lie at the same spot and the later one, "1", is on top. The click selects it,
    // and selecting clicks, so without care it would act twice; selecting it once more must not
    // click either.
    clickAt({});
    group.SelectOption("1", true);
    EXPECT_EQ(group.SelectedOption, "1");
    EXPECT_THAT(clicks, ElementsAre("1"));
}

TEST_F(PagesTest, GoingBackHidesTheActivePagesAndRestoresTheSavedLayer) {
    pages().SetMenuParentActive("CreditsPanel", true, true);
    // Opening the page a second time must not save the page itself as the layer to go back to.
    pages().SetMenuParentActive("CreditsPanel", true, true);
    EXPECT_FALSE(pages().isActive("mainmenu"));
    // The main menu no longer takes part but is still shown behind the credits.
    EXPECT_TRUE(pages().find("mainmenu")->object().isActive());

    pages().CloseActiveMenu(true);
    EXPECT_TRUE(pages().isActive("mainmenu"));
    EXPECT_FALSE(pages().find("CreditsPanel")->object().isActive());
}

TEST_F(PagesTest, WhatIsMissingIsLoggedOnce) {
    missesOnPurpose = true;
    // Clears what launching logged, since the list below must match line for line and in order.
    test().forgetRecent();
    pages().ChangeLabelText("Nowhere", "money", "");
    pages().ChangeLabelText("TopPanel", "nothing", "");
    pages().ChangeSprite("TopPanel", "nothing", "solid", Color());
    EXPECT_FALSE(pages().ButtonIsEnabled("Nowhere", "exit"));
    EXPECT_THAT(test().recentLog,
                ElementsAre("menu parent not found: Nowhere", "Label could not find: nothing, TopPanel",
                            "Sprite could not find: nothing, TopPanel", "could not find button parent: Nowhere"));
}

TEST_F(PagesTest, ASlideIgnoresAnotherAndAFadeEndsAtNothing) {
    menuparent& page = *pages().find("TopPanel");
    page.SetTarget(100, 0, 0.1F, 0);
    // Comes while the first slide is still under way and is dropped, so the page ends at 100, 0.
    page.SetTarget(0, 500, 1, 0);
    page.FadeOut(0.5F);
    step(12);
    EXPECT_EQ(page.object().localPosition(), (Vec2{100, 0}));
    // Exactly 0: a fade that ran on would leave a negative alpha.
    EXPECT_EQ(page.sprites().at("locationpin")->alpha(), 0);
}
