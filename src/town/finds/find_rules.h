// What lies about to be found, how often, and when the home cash machine and mailbox fill up again.
#pragma once

#include "core/records/game_item.h"

#include <string_view>
#include <vector>

class Random;
struct DeliverOrder;
struct miscinfo;

inline constexpr int runsBetweenHomePickUps = 4;

// Out of a hundred.
int hiddenItemChance(const miscinfo& record);
int bonusSpotChance(const miscinfo& record);

// About the order's pay, or without an order what a cash machine gives.
int drawMoney(const DeliverOrder* order, Random& random);
// Every part, as many times as it is likely.
std::vector<itemtype> partList(std::size_t hiddenCarsFound);
std::string_view pictureOf(itemtype kind);

void countDownHomePickUps(miscinfo& record);
void emptyHomeCashMachine(miscinfo& record);
void emptyHomeMailbox(miscinfo& record);
