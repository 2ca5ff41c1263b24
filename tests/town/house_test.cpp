/*
 * Plays through furnishing the house, paying it off, and saving and loading what was bought. The
 * bot buys or previews pieces through the menus, and the tests then compare the money, the rewards
 * and the objects in the room's slots. Several tests change the save and launch again, because the
 * world is then built from what was saved. The helpers work out where a slot's pieces would be
 * seen and list what stands in the world, so that two states of the game can be compared.
 */
#include "core/text/texts.h"
#include "home_test.h"
#include "town/house/furnishing_menu.h"
#include "town/house/house.h"
#include "town/story/story_scenes.h"

namespace {

using HouseTest = HomeTest;

// Looks in the room where the courier is, so that room has to be entered first and must have a
// slot of this kind. The result is null while the slot is empty.
HouseCustumObject* pieceIn(HouseItemType kind) {
    return areas().ActiveInterior->findSlot(kind)->CurrentObject;
}

// What two rectangles share; it has no area when they share nothing.
Rect commonPart(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// Each side is held at zero before they are multiplied. Spans of 0 to 10 and 20 to 30 give a
// common part from 20 to 10, which is -10 wide, and two such negative sides would multiply to a
// positive area.
float areaOf(const Rect& rect) {
    return std::max(rect.size().x, 0.0F) * std::max(rect.size().y, 0.0F);
}

// Where a piece would be seen in the slot, whichever the player bought: what all that it can hold cover.
Rect placeOfAnyPiece(HouseObjectPlacement& slot) {
    // Empty until the first piece is measured, so that the common part starts from a real
    // rectangle and not from one of no size.
    std::optional<Rect> common;
    for (const Template* entry : house().AllHouseCustumObjects) {
        const HouseCustumObject& offered = *entry->get<HouseCustumObject>();
        // Placeholders stand for an empty slot and would spoil the common part.
        if (offered.MyType != slot.MyType || offered.isPlaceholder()) continue;
        // A piece has its place in the room only once it is set up, so each is put in, measured
        // and discarded before the next.
        HouseCustumObject& piece = slot.setUp(*entry);
        common = common ? commonPart(*common, piece.MySprite->bounds()) : piece.MySprite->bounds();
        piece.object().discard();
    }
    // Throws when nothing is offered for the slot, which fails the test instead of passing it with
    // an empty rectangle.
    return common.value();
}

// What is built on the plots and stands in the rooms, and who is about.
std::vector<std::string> inventory() {
    std::vector<std::string> found;
    for (forsalesign* plot : plots().NHZones) {
        if (!plot->HasBeenPurchased) continue;
        // Inactive objects count too, since far plots are switched off while what was built there
        // still belongs to the player.
        for (const NHCObject* standing : plot->object().collectEvenInactive<NHCObject>())
            if (standing->MainTag != NHCOTagOne::naturaljunk)
                found.push_back(plot->UniqueLandID + ' ' + standing->InternalName);
    }
    for (const restholder* room : areas().AllHouseRooms)
        for (const HouseCustumObject* piece : room->object().collectEvenInactive<HouseCustumObject>())
            found.push_back(piece->uniqueid);
    for (const idlechar* character : residents().NHCurrentIdleChars)
        if (!character->IsNHChar.homearea.empty()) found.push_back(character->IsNHChar.displayname);
    // Sorted, so that two inventories are equal whatever order their things were built in.
    // Duplicates stay and count.
    std::ranges::sort(found);
    return found;
}

TEST_F(HouseTest, APieceIsPaidForOnceAndOnlyRealPurchasesCount) {
    // One cent short of the sofa's 22.
    beginWith(21.99);
    bot(previewFurniture, "sofacomfy");
    play("key Z");
    EXPECT_TRUE(game().housecopen);
    play("key X\nkey X\nkey X");
    EXPECT_FALSE(pieceIn(HouseItemType::leftsofa));

    save().XXMoney = 22;
    // The first sofa takes the 22. Clearing the slot and putting the same sofa back is free, as it
    // is owned by then, and neither step adds to the purchase count.
    play("bot furnish sofacomfy\nbot furnish sofanone\nbot furnish sofacomfy");
    EXPECT_EQ(save().XXMoney, 0);
    EXPECT_EQ(save().HouseItemPurchaseCount, 1);
    EXPECT_TRUE(earned("HouseItems1"));

    // A Handle turns false once its object is destroyed, so this tells a room that was kept from
    // one that was rebuilt with an equal sofa.
    const Handle<HouseCustumObject> sofa = pieceIn(HouseItemType::leftsofa);
    play("bot goto MCHouse_0_F2\nbot goto MCHouse_0_F1");
    EXPECT_TRUE(sofa) << "a room that hasn't changed keeps its pieces";
}

TEST_F(HouseTest, WhatStandsOnATableIsSeenOnlyWithIt) {
    beginWith(100);
    play("bot sign H1F1Con\nkey Z\nclick HouseCustum set3");
    // There is no coffee table yet, so the click leaves the menu at its list of kinds.
    EXPECT_EQ(furnishingMenu().layer(), FurnishingMenu::Layer::Kinds);
    play("key X\nbot furnish coffeecrate\nbot furnish coffeepizza\nbot furnish rugrag");
    // Held through the changes of table below: the same pizza has to be hidden and shown again,
    // not replaced by a new one.
    const SpriteRenderer& pizza = *pieceIn(HouseItemType::coffeetableitems)->MySprite;
    const auto orderOf = [](HouseItemType kind) { return pieceIn(kind)->MySprite->order(); };
    EXPECT_LT(orderOf(HouseItemType::h1f1walls), orderOf(HouseItemType::floorruglarge));
    EXPECT_LT(orderOf(HouseItemType::floorruglarge), -30000);
    EXPECT_EQ(pizza.order(), orderOf(HouseItemType::coffeetable) + 1);

    // Even a preview takes the old table away, and the pizza goes with it until the preview is
    // cancelled.
    bot(previewFurniture, "coffeeoval");
    EXPECT_FALSE(pizza.isLive());
    play("key X\nkey X\nkey X");
    EXPECT_TRUE(pizza.isLive());
    play("bot furnish coffeenone");
    EXPECT_FALSE(pizza.isLive());
    play("bot furnish coffeeoval");
    EXPECT_TRUE(pizza.isLive());
}

// What a room holds before anything is bought mustn't look like a piece in a slot that the menu calls empty. A thing
// that is mostly where the slot's pieces would be seems to be in it; one that only reaches into it, as a plant beside
// a rug, does not.
TEST_F(HouseTest, ASlotThatTheMenuCallsEmptyLooksEmpty) {
    beginFreely();
    save().HouseLevel = 2;
    game().SubmitMiscInfo();
    launch();
    play("bot continue 0");
    for (const restholder* room : areas().AllHouseRooms) {
        // The room's first sign opens the menu for the whole room, and row N of that menu belongs
        // to placement N.
        play("bot sign " + room->LandForSale.front()->UniqueLandID + "\nkey Z");
        std::vector<std::pair<HouseItemType, Rect>> bare;
        for (std::size_t row = 0; row < room->HousePlacements.size(); ++row) {
            HouseObjectPlacement& slot = *room->HousePlacements[row];
            if (label("HouseCustum", "set" + std::to_string(row) + "note") == texts().FindText("noteempty"))
                bare.emplace_back(slot.MyType, placeOfAnyPiece(slot));
        }
        EXPECT_FALSE(bare.empty()) << room->name;
        play("key X");
        bot(switchBuildMode, false);

        // Pieces in slots are passed over, as the check is about the room's own pictures. One of
        // 40 by 10 may share 15 by 10 with a bare place, 150 of its 400, but not 25 by 10, which
        // is over half.
        for (const SpriteRenderer* sprite : room->object().collect<SpriteRenderer>()) {
            if (!sprite->isLive() || !sprite->sprite() || sprite->object().getAbove<HouseCustumObject>()) continue;
            for (const auto& [kind, place] : bare)
                EXPECT_LT(areaOf(commonPart(sprite->bounds(), place)), areaOf(sprite->bounds()) / 2)
                    << room->name << ": " << sprite->sprite()->name << " looks like a piece where " << nameOf(kind)
                    << " is empty";
        }
    }
}

TEST_F(HouseTest, AnAnimationStartsOverEachTimeAndNeverRunsTwice) {
    beginWith(100);
    play("bot furnish tvcabinet");
    const HouseCustumObject& set = *pieceIn(HouseItemType::righttv);
    for (int visit = 0; visit < 2; ++visit) {
        set.object().setActive(false);
        set.object().setActive(true);
        // Half of a picture's 24 frames, so that each look falls in the middle of one. Looks come
        // at 12, 36, 60 and 84, and the visit ends at 108, within tvcabinet_1. An animation that
        // went on from there, or ran twice, would show the wrong picture.
        step(12);
        for (const char* frame : {"tvcabinet_0", "tvcabinet_1", "tvcabinet_2", "tvcabinet_0"}) {
            EXPECT_EQ(set.MySprite->sprite()->name, frame);
            step(24);
        }
    }
}

TEST_F(HouseTest, EveryRoomCanBeFurnishedToTheLastSlot) {
    beginWith(2000);
    save().HouseLevel = 2;
    enter(AreaName::GroundFloor, "center");
    // It fills bare slots first, and the six rooms have their walls already.
    for (int purchase = 0; purchase < 43 - 6; ++purchase) ASSERT_TRUE(bot(furnishHouse, 0));
    // Counted afresh from the rooms, so that the 43 in the loop above can't go stale unnoticed.
    std::size_t slots = 0;
    for (const restholder* room : areas().AllHouseRooms) {
        for (const HouseObjectPlacement* slot : room->HousePlacements) EXPECT_TRUE(slot->CurrentObject) << room->name;
        slots += room->HousePlacements.size();
    }
    EXPECT_EQ(slots, 43U);
    EXPECT_TRUE(earned("HouseItems4"));

    play("bot furnish toilet1\nbot furnish toilet2");
    EXPECT_FALSE(earned("Thrones"));
    play("bot furnish toilet3\nexpect-nothing-missing");
    EXPECT_TRUE(earned("Thrones"));
}

TEST_F(HouseTest, PayingOffTheHouseMakesItGrowTwice) {
    struct Level {
        double debt;
        const char* house;
        const char* reward;
        const char* newRoom;
    };
    beginWith(0);
    // One cent above the limit: a debt of 1.01 leaves the level alone, while the 1 set below
    // raises it.
    save().HDebt = 1.01;
    play("bot goto MainNeighborhood");
    EXPECT_EQ(save().HouseLevel, 0);

    for (const Level& level : {Level{599.99, "MCHouse1", "newhouse0", "MC_Bathroom"},
                               Level{999.99, "MCHouse2", "newhouse1", "MC_Kitchen"}}) {
        // The new room has to be shut off beforehand, or walking there after the level-up would
        // prove nothing.
        EXPECT_FALSE(canWalkTo(*areas().find(level.newRoom)));
        save().HDebt = 1;
        comeOutsideAgain();
        EXPECT_EQ(save().HDebt, level.debt);
        EXPECT_EQ(idOf(plot("mchome").MyCurrentNHObject), level.house);
        EXPECT_TRUE(earned(level.reward));
        EXPECT_FALSE(mentor().isLive());
        bot(goToArea, level.newRoom);
    }
    // With both level-ups done, paying off the last debt changes nothing more.
    save().HDebt = 0;
    comeOutsideAgain();
    EXPECT_EQ(save().HouseLevel, 2);

    launch();
    play("bot continue 0\nexpect-nothing-missing");
    EXPECT_EQ(idOf(plot("mchome").MyCurrentNHObject), "MCHouse2");
}

TEST_F(HouseTest, AGameSavedDuringALevelUpStillGetsItsReward) {
    beginWith(0);
    save().HDebt = 0;
    Bot player(test());
    player.playUntil([] { return game().TextDialogueOpen; }, [&] { goToArea(player, AreaName::Home); });
    stepUntil([] { return game().TextDialogueOpen; });
    // The autosave comes round while the mentor waits for the player.
    step(61 * framesPerSecond);
    // The save must have been made before the reward, or loading it would not test the catching
    // up.
    ASSERT_FALSE(earned("newhouse0"));

    launch();
    play("bot continue 0");
    EXPECT_EQ(save().HouseLevel, 1);
    EXPECT_TRUE(earned("newhouse0"));
    EXPECT_FALSE(earned("newhouse1"));
}

TEST_F(HouseTest, AllOfItComesBackWithItsGameAndNoneOfItInAnother) {
    beginWith(1000);
    play("bot goto MainNeighborhood");
    const std::vector<std::string> bare = inventory();
    play("bot furnish h1f1mint\nbot furnish tvwide\nbot land kettle5\nbot land kettle4\nbot build kettle4 pharm");
    for (const char* id : {"housebarn", "fieldveg", "fencestone", "mailbird"}) bot(buildOnPlot, "kettle5", id);
    bot(takePill, pillactive::lucky);
    comeOutsideAgain();
    const std::vector<std::string> built = inventory();
    // The mint walls replace walls that were there. The television, the pharm, the four things on
    // kettle5 and one resident make seven.
    EXPECT_EQ(built.size(), bare.size() + 7);
    // Left on while quitting, so that the new game's "Build" label shows that the mode did not
    // carry over.
    bot(switchBuildMode, true);
    quitToTitle();

    bot(beginNewGame);
    save().StoryLevel = 4;
    EXPECT_TRUE(residents().NHCurrentIdleChars.empty());
    enter(AreaName::Home, "sidewalk");
    EXPECT_EQ(inventory(), bare);
    EXPECT_EQ(save().CurrentPill, pillactive::none);
    EXPECT_EQ(label("SM1", "opencustumtext"), "Build");

    launch();
    play("bot continue 0");
    // The first round sees the game as the launch loaded it, the second after quitting to the
    // title and continuing within the same launch.
    for (const char* sitting : {"after a new launch", "after save and quit"}) {
        play("bot goto MainNeighborhood");
        EXPECT_EQ(inventory(), built) << sitting;
        EXPECT_EQ(save().CurrentPill, pillactive::lucky) << sitting;
        quitToTitle();
        play("bot continue 0");
    }
}

} // namespace
