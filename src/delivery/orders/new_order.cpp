/*
 * Draws a new order from the save and the sizes of the game's lists, and turns the name numbers
 * stored in an order into text.
 */
#include "delivery/orders/new_order.h"

#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/debug_log.h"
#include "delivery/orders/order_rules.h"
#include "town/areas/areas.h"

DeliverOrder CreateNewOrder() {
    // Counted before the draw, so drawOrder sees a save that already includes this order.
    ++save().OrdersPresented;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    const OrderChoices choices{.maleNames = count(texts().cnamesM),
                               .femaleNames = count(texts().cnamesF),
                               .roads = count(areas().DriveAreas),
                               .plazas = count(areas().AllRestPlazas),
                               .neighbourhoods = count(areas().AllNH),
                               .allSizes = inDevelopment()};
    DeliverOrder order = drawOrder(save(), choices, chance());
    // Stacks when exactly one order is under way; with none, or with two already, the new order
    // stays as drawn.
    if (game().hascurrentoder && game().CurrentOrder.size() == 1) stackOn(order, game().CurrentOrder.front());
    return order;
}

const std::vector<std::string>& firstNames(int gender) {
    return gender == 0 ? texts().cnamesM : texts().cnamesF;
}

std::string customerName(int gender, int firstName, int lastInit) {
    // lastInit counts from A, so 11 gives "L", and it must lie between 0 and 25 to give a letter.
    // A firstName outside the chosen list throws.
    return firstNames(gender).at(firstName) + ' ' + static_cast<char>('A' + lastInit) + '.';
}

std::string customerName(const DeliverOrder& order) {
    return customerName(order.cgender, order.firstName, order.lastInit);
}
