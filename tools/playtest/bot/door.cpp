/*
 * Brings the food to the right house and takes the customer's talk through to the results.
 * serveCustomer makes one move per call, chosen from what the game shows: first it walks to the
 * house and knocks, then it answers, hurries the writing of the results and closes them. When
 * nothing is asked of it, it returns without input and leaves the waiting to its caller.
 */
#include "playtest/bot/door.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "delivery/door/addresses.h"
#include "delivery/door/customer_talk.h"
#include "delivery/orders/new_order.h"
#include "delivery/results/results_panel.h"
#include "engine/ui/label.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/finds.h"
#include "playtest/bot/walking.h"
#include "playtest/screen.h"
#include "town/addresses/street.h"
#include "town/areas/areas.h"

#include <algorithm>

namespace {

constexpr int hurryingFinger = 8;

std::string optionButton(int option) {
    return "csoption" + std::to_string(option);
}

const std::string& shownText(const std::string& label) {
    return shownWidget("TopPanel", label)->object().get<Label>()->text();
}

bool wasSaidLately(const std::string& text, const char* lineKey, const std::vector<int>& used) {
    return std::ranges::any_of(used,
                               [&](int line) { return texts().FindText(lineKey + std::to_string(line)) == text; });
}

bool isGoodAnswer(const std::string& text) {
    if (shownText("cstitle") == texts().FindText("cstitle3")) return text == customerName(*game().activeOrder());
    return !wasSaidLately(text, "greeting", save().GreetingsUsed) &&
           !wasSaidLately(text, "pleasant", save().PleasantUsed);
}

// The last option isn't tested: when no earlier one is good, it is what remains, so there is a
// button to use in any case.
void answerWell(Bot& bot) {
    int option = 0;
    while (option < optionCount - 1 && !isGoodAnswer(shownText(optionButton(option) + "text"))) ++option;
    bot.use(CustomerTalk::optionButtons[option], "TopPanel", optionButton(option));
}

void hurryResults(Bot& bot) {
    if (bot.usesTouch())
        bot.player().touch(hurryingFinger, pixelOf("TopPanel", "holdconfirm").value());
    else
        bot.player().hold(Action::Confirm);
    bot.waitFor("the results", [] { return !resultsPanel().isWriting(); });
    bot.player().releaseAll();
    // One frame with nothing held, so that the Confirm that closes the results is a new press.
    bot.step();
}

} // namespace

// The active order at index 0 goes to DropOff1, another one to DropOff2.
const DHDropOff& targetHouse() {
    const restholder& neighbourhood = *areas().ActiveInterior;
    return game().CurrentOrderActive == 0 ? *neighbourhood.DropOff1 : *neighbourhood.DropOff2;
}

void approach(Bot& bot, const DHDropOff& house) {
    approach(bot, "house number " + std::to_string(house.MyAddress), house.object().position(), house.detectrange,
             [&] { return addresses().house() == &house; });
}

void serveCustomer(Bot& bot) {
    if (!game().fooddropprogress) {
        if (pickUpSomething(bot)) return;
        approach(bot, targetHouse());
        interact(bot);
    } else if (customerTalk().awaitsAnswer()) {
        answerWell(bot);
    } else if (resultsPanel().isWriting()) {
        hurryResults(bot);
    } else if (resultsPanel().awaitsClosing()) {
        bot.use(Action::Confirm, "TopPanel", "closeresults");
    }
}
