// How an offer is made up: its customer, size, route, deadlines and pay, and when a second one may join a run.
#pragma once

#include "core/records/deliver_order.h"

#include <array>
#include <string_view>

class Random;

// By an order's `restarget`. Restaurants and their counters carry the same codes.
inline constexpr std::array<std::string_view, 6> restaurantCodes{"dp", "dude", "eltaco", "slowpolt", "wings", "do"};
inline constexpr int initialCount = 26;

// How many there are to choose from; none may be 0.
struct OrderChoices {
    int maleNames = 1;
    int femaleNames = 1;
    int roads = 1;
    int plazas = 1;
    int neighbourhoods = 1;
    // Every size of order comes up, however strong the courier is.
    bool allSizes = false;
};

DeliverOrder drawOrder(const miscinfo& record, const OrderChoices& choices, Random& random);
// Sends a second order the same way as the first. Its pay and deadlines stay those of the length it was drawn with.
void stackOn(DeliverOrder& second, const DeliverOrder& first);

// How many second orders a run is offered at most, and the seconds until the next one.
int drawStackedOfferCount(Random& random);
int drawStackedOfferDelay(Random& random);
