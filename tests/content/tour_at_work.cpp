#include "content/tour.h"
#include "delivery/door/customer_talk.h"
#include "delivery/orders/new_order.h"
#include "delivery/orders/order_app.h"
#include "delivery/prep/prep_game.h"
#include "engine/platform/random.h"
#include "playtest/bot/delivery.h"
#include "playtest/bot/finds.h"
#include "town/finds/find_rules.h"
#include "town/finds/hidden_item.h"

void Tour::takeOffers() {
    call("OpenDelivery");
    repeatUntilRead({"pickupinstructions", "restname", "plaza", "NH", "roadname", "dellength"}, [this] {
        DeliverOrder order = CreateNewOrder();
        orderApp().showOffer(order, OrderApp::Offer::First);
        reader.look();
    });
    bot(deliver, nullptr);
}

void Tour::talkAtDoors() {
    repeatUntilRead({"dhintro", "greeting", "pleasant", "good", "medium", "bad"}, [this] {
        bool over = false;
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
                reader.look();
                customerTalk().DHCSClick(chance().range(0, optionCount));
            });
    });
}

void Tour::deliverAtEveryHeat() {
    int heat = 0;
    repeatUntilRead({"heatrating", "prep", "pufgtext"}, [&] {
        Bot player(test());
        save().PrepGameSuccessStreek = 0;
        const auto atDoor = [this] {
            reader.look();
            return game().fooddropprogress;
        };
        player.playUntil(atDoor, [&] { deliver(player); });
        watch();
        game().activeOrder()->HeatLevel = static_cast<float>((heat += 27) % 100);
        deliver(player);
    });
}

void Tour::findEveryItem() {
    enter("Plaza0", "entrance");
    HiddenItem& spot = *areas().ActiveInterior->HiddenSpots.at(0);
    standAt(spot.object().position());
    for (const itemtype part : partList(0)) {
        spot.TurnOn(false, nullptr, part);
        step();
        reader.look();
        spot.TurnOff();
    }
    enter(AreaName::GroundFloor, "center");
}
