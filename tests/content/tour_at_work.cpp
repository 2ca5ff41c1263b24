/*
 * Takes the courier through the working day: offers, talks at the door, prep games, the road,
 * drop-offs and hidden items. workUntil() lets a bot play deliveries up to a wanted moment, where
 * the stop steps in to show or change something. Several stops then let the bot finish the run, so
 * that the next one doesn't start in the middle of it. Texts drawn by chance go through
 * repeatUntilRead().
 */
#include "content/tour.h"
#include "delivery/door/customer_talk.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_app.h"
#include "delivery/orders/order_screen.h"
#include "delivery/prep/prep_game.h"
#include "driving/drive/drive.h"
#include "driving/traffic/traffic.h"
#include "engine/platform/random.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/door.h"
#include "town/addresses/street.h"
#include "town/finds/find_rules.h"
#include "town/finds/hidden_item.h"

void Tour::takeOffers() {
    call("OpenDelivery");
    repeatUntilRead({"pickupinstructions", "restname", "plaza", "NH", "roadname", "dellength"}, [this] {
        // The order is made only to be shown and lives no longer than this act, so the look has to
        // come before the act ends.
        DeliverOrder order = CreateNewOrder();
        orderApp().showOffer(order, OrderApp::Offer::First);
        reader.look();
    });
    bot(deliver, nullptr);

    workUntil([] { return orderScreen().awaitsAnswer(); });
    press(Action::Cancel);
    bot(deliver, nullptr);
}

void Tour::talkAtDoors() {
    repeatUntilRead({"dhintro", "greeting", "pleasant", "good", "medium", "bad"}, [this] {
        bool over = false;
        // The flag comes in as a parameter because a coroutine keeps its parameters in its own
        // frame, whereas captures would be gone with the lambda. `over` outlives the talk, as
        // keepAt() waits for it to be set.
        const auto talk = [](bool* done) -> Routine {
            co_await customerTalk().talkAbout(CreateNewOrder());
            *done = true;
        };
        game().startRoutine(talk(&over));
        Bot player(test());
        player.keepAt(
            "the end of the talk", [&] { return over; },
            [&] {
                if (!customerTalk().awaitsAnswer()) return player.readOn();
                // The question must be read before the click, which answers it. The random answer
                // lets the repeats reach different replies.
                reader.look();
                customerTalk().DHCSClick(chance().range(0, optionCount));
            });
    });
}

void Tour::workUntil(const std::function<bool()>& goal) {
    Bot player(test());
    // Glances as part of testing the goal, so the reader keeps watching while the bot plays. The
    // usual hook is set again once the goal is reached.
    const auto watchfully = [&] {
        glance();
        return goal();
    };
    ASSERT_TRUE(player.playUntil(watchfully, [&] { deliver(player); }));
    watch();
}

void Tour::playPrepGames() {
    save().PrepGameSuccessStreek = 0;
    repeatUntilRead({"prep"}, [this] {
        // A game already open is reset and opened again, which draws new items without playing
        // another delivery. Otherwise workUntil() has to reach one first.
        if (values.GameState == gamestate::prepgame) {
            prepGame().reset();
            prepGame().OpenPrep();
        }
        workUntil([] { return prepGame().awaitsPick(); });
        reader.look();
    });
    // Out of time.
    stepUntil([] { return values.GameState != gamestate::prepgame; });
}

void Tour::pauseOnTheRoadAndReadASign() {
    workUntil([] { return drive().drivesectionactive && !values.IgnoreInput && traffic().onRoad().size() > 2; });
    call("DrivePressPauseButton");
    repeatUntilRead({"drivecamtext"}, [this] { call("DrivePauseCamPress"); });
    workUntil([] { return values.GameState == gamestate::dropoff && !values.IgnoreInput; });
    standAt(areas().ActiveInterior->StreetSigns.at(0)->object().position());
    play("key Z\nuntil /IgnoreInput false\nframes 5");
    standAt(targetHouse().MCMoveTo->position());
    bot(deliver, nullptr);
}

void Tour::deliverAtEveryHeat() {
    int heat = 0;
    repeatUntilRead({"heatrating", "pufgtext"}, [&] {
        workUntil([] { return game().fooddropprogress; });
        // Steps through 27, 54, 81, 8, 35 and so on. As 27 and 100 share no factor, a hundred runs
        // would pass before a value came again. It has to be set while the drop is under way,
        // before the bot completes it.
        game().activeOrder()->HeatLevel = static_cast<float>((heat += 27) % 100);
        bot(deliver, nullptr);
    });
}

void Tour::findEveryItem() {
    areas().SetInteriorActive("Plaza0", false, "");
    HiddenItem& spot = *areas().ActiveInterior->HiddenSpots.at(0);
    standAt(spot.object().position());
    // The spot is turned off before the next part is put in it, and the frame in between lets the
    // new one appear before the look.
    for (const itemtype part : partList(0)) {
        spot.TurnOn(false, nullptr, part);
        step();
        reader.look();
        spot.TurnOff();
    }
    enter(AreaName::GroundFloor, "center");
}
