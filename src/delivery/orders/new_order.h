// Orders for the game being played, and the names of their customers.
#pragma once

#include "core/records/deliver_order.h"

#include <vector>

// Counts as presented, and is added to no list. During a run of one order it is made to stack on that one.
DeliverOrder CreateNewOrder();

const std::vector<std::string>& firstNames(int gender);
// "Ada L."
std::string customerName(int gender, int firstName, int lastInit);
std::string customerName(const DeliverOrder& order);
