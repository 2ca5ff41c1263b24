// Buying something dear, a car or an education, either outright or with part of the price on the credit card:
//
//     const Question question = cashOrCredit(title, price);
//     if (!payAsAnswered(price, co_await dialogue().ask(question))) co_return;
#pragma once

#include "interface/dialogue/dialogue.h"

// Offers the ways of paying that the player's money allows.
Question cashOrCredit(std::string title, double price);
// Whether it was paid for. Redraws the top panel if so.
bool payAsAnswered(double price, Answer answer);
