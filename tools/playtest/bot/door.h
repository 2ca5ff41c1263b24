// The bot in a customer's neighbourhood.
#pragma once

class Bot;
class DHDropOff;

// Where the order being delivered goes.
const DHDropOff& targetHouse();
// Until that house is the one in reach.
void approach(Bot& bot, const DHDropOff& house);
// Does the next thing towards the delivery: walks, reads the number, knocks, answers well, or deals with the results.
void serveCustomer(Bot& bot);
