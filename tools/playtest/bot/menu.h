// The bot in the in-game menu. All but openMenu begin and end at the menu's tabs.
#pragma once

#include "interface/menu/money_rules.h"

class Bot;

void openMenu(Bot& bot);
void closeMenu(Bot& bot);
// Ends on the title page.
void saveAndQuit(Bot& bot);

// Pays as much as it can while keeping that much money, as far as the page's steps allow.
void payDebt(Bot& bot, Debt which, double keep = 0);
// Each buys one level of every row that can be had for cash, from the top.
void buySkills(Bot& bot);
void buyDeliveryGear(Bot& bot);
// The dearest of the dealer's cars that it can pay in cash while keeping that much, if there is one.
void buyCar(Bot& bot, double keep = 0);
// Fits all that it has the parts and the money for to the owned car at that place in the list.
void upgradeCar(Bot& bot, int car);
