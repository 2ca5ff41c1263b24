// The second order that a run may be offered between its pickup and its drive. A countdown lights up the order button;
// the offer behind it can only be accepted or refused, and a refusal starts the countdown again.
#pragma once

#include "core/feature.h"
#include "core/records/deliver_order.h"

class StackedOffer : public Feature {
public:
    // Once a second.
    void countDown();
    void AddStackedOrder();
    void ShowStackedOrder();

    // The game's state stays `maingame` meanwhile, so the town must be told to leave the buttons alone.
    bool isShown() const { return shown; }

    void reset() override;

private:
    Routine StackedOrderCor();
    void releaseCourier();
    void takeOrder();

    DeliverOrder TempStackOrder;
    bool shown = false;
};

inline StackedOffer& stackedOffer() {
    return feature<StackedOffer>();
}
