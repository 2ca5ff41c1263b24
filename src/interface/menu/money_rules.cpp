/*
 * Computes its results from the arguments alone and changes no game state, so taking the money or
 * lowering the debt is up to the caller.
 */
#include "interface/menu/money_rules.h"

#include "core/util/number_text.h"

#include <algorithm>
#include <array>

namespace {

using PriceList = std::array<int, maxUpgradeLevel + 1>;

constexpr PriceList skillPrices{20, 30, 40, 50, 60, 75};
constexpr PriceList educationPrices{150, 250, 350, 450, 550, 650};
constexpr PriceList deliveryPrices{15, 25, 35, 45, 55, 65};

constexpr float shareNow = 0.35F;
constexpr float shareLater = 0.65F;

constexpr double smallChange = 1;
// Anything under this counts as the first step.
constexpr double firstStepLimit = 101.01;

// A level outside 0 to 5 gets the price of level 0: for deliveries, level 3 costs 45 and level 6
// costs 15.
int priceAt(const PriceList& prices, int level) {
    return prices[level >= 0 && level <= maxUpgradeLevel ? level : 0];
}

} // namespace

int charupgradecost(int level) {
    return priceAt(skillPrices, level);
}

int chareducost(int level) {
    return priceAt(educationPrices, level);
}

int DeliveryUpCost(int level) {
    return priceAt(deliveryPrices, level);
}

// A price of 100 splits into 35 now and 65 later.
CreditTerms creditTermsFor(double price) {
    const auto full = static_cast<float>(price);
    return {roundToCents(full * shareNow), roundToCents(full * shareLater)};
}

// A house debt of exactly 1 stays, while a card debt of exactly 1 is dropped.
double afterForgiveness(Debt kind, double owed) {
    return (kind == Debt::House ? owed < smallChange : owed <= smallChange) ? 0 : owed;
}

DebtPayment fitDebtPayment(double wanted, double owed, double money) {
    const double rounded = roundToCents(wanted);
    const bool atFirstStep = rounded < firstStepLimit;
    const double amount = atFirstStep ? debtPaymentStep : rounded;
    // The outer maximum keeps negative money from giving a negative payment. Wanting 150 with 500
    // owed and 120 held pays 120, with left enabled and right not.
    const double most = std::max(0.0, std::min(owed, money));
    return {.debtpayamountsel = std::min(amount, most),
            .debtscrollleft = !atFirstStep && owed > 0,
            .debtscrollright = amount < most};
}
