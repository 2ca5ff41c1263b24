// The arithmetic of the in-game menu: prices, buying on credit, and how much of a debt can be paid.
#pragma once

inline constexpr int maxUpgradeLevel = 5;

// Each by the level before the purchase.
int charupgradecost(int level);
int chareducost(int level);
int DeliveryUpCost(int level);

struct CreditTerms {
    double now = 0;
    double later = 0; // goes on the card
};

CreditTerms creditTermsFor(double price);

enum class Debt { House, Card };

inline constexpr double debtPaymentStep = 100;

// What is left of a debt once small change has been forgiven.
double afterForgiveness(Debt kind, double owed);

struct DebtPayment {
    double debtpayamountsel = 0;
    bool debtscrollleft = false;
    bool debtscrollright = false;
};

// At least one step, but never more than is owed or held.
DebtPayment fitDebtPayment(double wanted, double owed, double money);
