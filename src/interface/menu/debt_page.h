// The page on which the house debt or the card debt is paid down, in steps of a hundred. Each payment is saved at once.
#pragma once

#include "core/feature.h"
#include "interface/menu/money_rules.h"

class DebtPage : public Feature {
public:
    bool debtpayopen = false;

    void open(Debt which);
    // -1 lowers the amount, anything else raises it.
    bool canScroll(int direction) const { return direction == -1 ? payment.debtscrollleft : payment.debtscrollright; }
    void DebtPayScroll(int direction);
    void DebtPayAccept();
    void DebtPayCancel();

    void reset() override;

private:
    void create() override;
    void DebtPayAdjust(double wanted);
    double& owed() const;

    Debt debtpaymode = Debt::House;
    DebtPayment payment;
};

inline DebtPage& debtPage() {
    return feature<DebtPage>();
}

// Writes what is owed on the two options that lead to the page.
void showDebtsInChooser();
