/*
 * Plays through buying land, building on it and using what the buildings offer, such as pills and
 * things to pick up. Most tests start with a set sum, let the bot use the signs and menus, and
 * read the result from the plot, the save and the money. Where a purchase isn't the point, a
 * record is put straight into the save and the world rebuilt from it.
 */
#include "home_test.h"
#include "town/finds/finds.h"
#include "town/pills/pills.h"
#include "town/plots/build_mode.h"
#include "town/plots/plot_menu.h"
#include "town/view/sprite_depth.h"

namespace {

using PlotsTest = HomeTest;

// Pieces that are switched off are not collected, so trees cleared for a building lower the count
// although their wood still stands.
std::size_t piecesShown(const NHCObject& standing) {
    return standing.object().collect<AutoSpriteSort>().size();
}

TEST_F(PlotsTest, LandNeedsItsFullPriceAndGetsDearerAfterTheNinthPlot) {
    beginWith(9.99);
    // The next plot is the ninth and costs 10, so 9.99 is a cent short. The tenth below takes 15
    // of the 20.
    save().LandPurchased = 8;
    play("bot sign kettle5\nkey Z\nkey Z");
    EXPECT_TRUE(game().dialoguelargevisible) << "Confirm must not close it";
    play("key X");
    EXPECT_FALSE(plot("kettle5").HasBeenPurchased);
    EXPECT_TRUE(plot("kettle5").NatureObject);

    save().XXMoney = 10;
    play("bot land kettle5");
    EXPECT_EQ(save().XXMoney, 0);
    EXPECT_FALSE(plot("kettle5").NatureObject);
    EXPECT_EQ(save().findPlot("kettle5")->natureobject, "");
    EXPECT_TRUE(earned("land1"));
    EXPECT_FALSE(earned("land2"));

    save().XXMoney = 20;
    play("bot land kettle4");
    EXPECT_EQ(save().XXMoney, 5);
}

TEST_F(PlotsTest, EveryKindIsBuiltPreviewedCancelledAndReplaced) {
    struct Kind {
        PlotSlot slot;
        const char* first;
        const char* second;
        int costOfBoth;
    };
    // The six rows below cost 481 together, so the money lasts through all of them.
    beginWith(1000);
    play("bot land kettle5");
    forsalesign& land = plot("kettle5");
    // Rows build on what earlier rows left on the same plot. Nature and Main come twice, so their
    // second rows also replace something.
    for (const Kind& kind :
         {Kind{PlotSlot::Nature, "forestpine", "fieldtulip", 28}, Kind{PlotSlot::Fence, "fencerail", "fenceiron", 35},
          Kind{PlotSlot::Mailbox, "mailtin", "mailfish", 16}, Kind{PlotSlot::Main, "housecabin", "bank", 225},
          Kind{PlotSlot::Nature, "fieldveg", "forestbirch", 22}, Kind{PlotSlot::Main, "atmnh", "housebarn", 155}}) {
        SCOPED_TRACE(kind.first);
        const double before = save().XXMoney;
        bot(buildOnPlot, "kettle5", kind.first);
        // Shows below whether the first object is merely hidden, as during a preview, or
        // destroyed, as after the second purchase.
        const Handle<NHCObject> first = land.objectIn(kind.slot);
        const std::size_t pieces = land.object().collect<AutoSpriteSort>().size();

        bot(previewOnPlot, "kettle5", kind.second);
        // The clock's look at what is near must not bring the old one back.
        courier().WalkingStepsTracker = 100;
        step(70);
        EXPECT_FALSE(first->isLive());
        play("key X\nkey X\nkey X");
        EXPECT_TRUE(first->isLive());
        // An equal count shows that the cancelled preview left none of its pieces behind.
        EXPECT_EQ(land.object().collect<AutoSpriteSort>().size(), pieces);
        EXPECT_TRUE(buildMode().CNHModeActive);

        bot(buildOnPlot, "kettle5", kind.second);
        EXPECT_FALSE(first);
        EXPECT_EQ(idOf(land.objectIn(kind.slot)), kind.second);
        EXPECT_EQ(recordedId(*save().findPlot("kettle5"), kind.slot), kind.second);
        // Nothing is paid back for the replaced object and the preview is free: the pine and the
        // tulips take 28 in all.
        EXPECT_EQ(before - save().XXMoney, kind.costOfBoth);
    }
}

TEST_F(PlotsTest, ABuildingClearsTheTreesInItsWayUntilItGoes) {
    beginWith(1000);
    play("bot land kettle5\nbot build kettle5 forestpine");
    const NHCObject& wood = *plot("kettle5").NatureObject;
    // Counted before the cabin stands. The birches are compared with it too, so both woods must
    // have the same number of pieces.
    const std::size_t all = piecesShown(wood);
    play("bot build kettle5 housecabin");
    const std::size_t beside = piecesShown(wood);
    EXPECT_LT(beside, all);
    EXPECT_GT(beside, 0U);

    // Trees planted after the building have to make way for it as well.
    play("bot build kettle5 forestbirch");
    EXPECT_LT(piecesShown(*plot("kettle5").NatureObject), all);
    play("bot build kettle5 nohouse");
    EXPECT_EQ(piecesShown(*plot("kettle5").NatureObject), all);
}

TEST_F(PlotsTest, TheMenuSaysWhatCannotBeHadAndSellsNoneOfIt) {
    beginWith(85);
    // A second plot that already has its building, so that the menu has an entry to call "In
    // place".
    own({.zoneid = "oak5", .mainobjectid = "atmnh"});
    rebuild();
    play("bot sign mchome\nkey Z");
    // The focus starts at the third row, and a click on the first doesn't move it.
    EXPECT_EQ(state("/focus/NHMC0"), "\"set2\"");
    play("click NHCustum set0\nexpect /focus/NHMC0 \"set2\"\nkey X");

    play("bot sign oak5\nkey Z\nclick NHCustum set1");
    EXPECT_EQ(label("NHCustum", "nc0note"), "In place");
    EXPECT_EQ(label("NHCustum", "nc6note"), "Needs a road");
    // Neither entry leads on to a purchase, so the menu stays at its entries.
    play("click NHCustum nc0\nclick NHCustum nc6");
    EXPECT_EQ(plotMenu().layer(), PlotMenu::Layer::Entries);

    play("click NHCustum nc1\nkey Z\nclick NHCustum nhacceptfinal");
    // The entry costs 90 and there is 85.
    EXPECT_EQ(label("NHCustum", "shortfall"), "$5.00 short");
    EXPECT_EQ(save().XXMoney, 85);
}

TEST_F(PlotsTest, ALandscaperTakesATenthOffWhileItStandsAndReplacedBusinessesCountForTheReward) {
    beginWith(2000);
    play("bot land kettle5\nbot build kettle5 landscaping");
    double before = save().XXMoney;
    play("bot build kettle5 pharm");
    // 150 less a tenth. The landscaper still stands when the price is worked out, even though this
    // purchase replaces it.
    EXPECT_EQ(before - save().XXMoney, 135);
    before = save().XXMoney;
    play("bot build kettle5 bank");
    // The full price, as the landscaper is gone.
    EXPECT_EQ(before - save().XXMoney, 200);

    for (const char* business : {"atmnh", "mailboxnh", "mida", "gasnh"}) {
        // Checked before each purchase, so that the reward can't come before the last business.
        // The earlier ones count although they no longer stand, while hasBusiness tells only of
        // those that do.
        EXPECT_FALSE(earned("buyallbus"));
        bot(buildOnPlot, "kettle5", business);
        EXPECT_TRUE(save().hasBusiness(business));
    }
    EXPECT_TRUE(earned("buyallbus"));
    EXPECT_FALSE(save().hasBusiness("bank"));
}

TEST_F(PlotsTest, OnePillIsTakenAtATimeAndTheStandRefillsOnTheNextVisit) {
    beginWith(1000);
    play("bot land kettle5\nbot build kettle5 pharm");
    bot(takePill, pillactive::brain);
    // Taking one pill switches off the whole stand until the courier comes outside again.
    for (const pharmpill* pill : pills().NHPills) EXPECT_FALSE(pill->isactive);
    EXPECT_EQ(label("AreaWarpParent", "pilltitle"), "");

    comeOutsideAgain();
    bot(takePill, pillactive::brain);
    EXPECT_TRUE(pills().NHPills.front()->isactive) << "the active pill can't be taken again";
    EXPECT_TRUE(label("AreaWarpParent", "pilltext").ends_with("Brain Pill[/b]"));
    play("expect-fits");
    bot(openMenu);
    EXPECT_EQ(label("AreaWarpParent", "pilltitle"), "");
    bot(closeMenu);
    // The title is hidden while the menu is open and needs a moment to return.
    step(2);
    EXPECT_EQ(label("AreaWarpParent", "pilltitle"), "Brain Pill");

    for (const pillactive kind : {pillactive::happy, pillactive::lucky, pillactive::speed}) {
        bot(takePill, kind);
        EXPECT_EQ(save().CurrentPill, kind);
        comeOutsideAgain();
    }
}

TEST_F(PlotsTest, SteppingFromOnePillStraightToAnotherShowsTheOther) {
    beginWith(1000);
    play("bot land kettle5\nbot build kettle5 pharm");
    standAt(pills().NHPills[1]->object().position());
    // There is no step outside both ranges in between, so the prompt has to change from one pill
    // to the other directly.
    standAt(pills().NHPills[0]->object().position());
    play("key Z");
    EXPECT_EQ(save().CurrentPill, pills().NHPills[0]->OtherCodeName);
}

TEST_F(PlotsTest, PillsAndPickUpsLeaveTheirListsWithTheirBusiness) {
    beginWith(2000);
    own({.zoneid = "kettle5", .mainobjectid = "atmnh"});
    own({.zoneid = "kettle4", .mainobjectid = "mailboxnh"});
    rebuild();
    // Both pick-ups must be waiting, or their lists would be empty from the start.
    save().ATMItemActive = save().MailBoxItemActive = true;
    bot(previewOnPlot, "kettle5", "pharm");
    play("key X\nkey X\nkey X");
    EXPECT_TRUE(pills().NHPills.empty());
    // The preview hid the ATM, but cancelling has to leave its pick-up in the list and take the
    // previewed pills out.
    EXPECT_EQ(finds().NHHiddenItems.size(), 2U);

    play("bot build kettle5 pharm\nbot build kettle4 housecabin");
    EXPECT_TRUE(finds().NHHiddenItems.empty());
    EXPECT_EQ(pills().NHPills.size(), 4U);
    // The key is pressed where a pill may just have been in reach, and must find nothing left of
    // it.
    play("bot build kettle5 housecabin\nkey Z");
    EXPECT_TRUE(pills().NHPills.empty());
    comeOutsideAgain();
}

TEST_F(PlotsTest, FarPlotsAreSwitchedOffUntilTheCourierComesBack) {
    beginWith(0);
    play("bot goto MainNeighborhood");
    EXPECT_TRUE(plot("kettle1").NatureObject->isLive());
    // The frames give the game time to look again at what is near. The far plot's nature is then
    // switched off but not destroyed.
    play("bot sign kettle8\nframes 60");
    EXPECT_FALSE(plot("kettle1").NatureObject->isLive());
    play("bot sign kettle1");
    EXPECT_TRUE(plot("kettle1").NatureObject->isLive());
}

TEST_F(PlotsTest, TheBotBuildsOneOfEveryBuildingByTouchAmongItsResidents) {
    // Set before the launch in beginWith, so that the game starts with touch controls.
    options.platform = PlatformKind::Android;
    beginWith(3000);
    while (bot(developNeighbourhood, 0)) comeOutsideAgain();
    EXPECT_EQ(save().LandPurchased, 17);
    EXPECT_EQ(save().NHCharCurrent.size(), 10U);
    EXPECT_TRUE(earned("buyallbus"));
}

TEST_F(PlotsTest, APromptDoesNotFollowTheCourierIntoAnotherArea) {
    beginWith(0);
    play("bot sign kettle5");
    enter("Plaza0_dp", "entrance");
    EXPECT_FALSE(game().buylandclose);
}

} // namespace
