// Where a run begins: the app searches, shows an offer and searches again until one is accepted. Once a car is chosen
// for it, the food-prep game takes over. Every offer shown is recorded exactly once, as accepted or refused.
#pragma once

#include "core/feature.h"

class OrderScreen : public Feature {
public:
    // The order button. While a stacked offer waits, it shows that one.
    void OpenDelivery();
    // Does nothing until the first run has begun, or while a stacked offer waits.
    void QuitOrders(bool didaccept);

    // An offer is up and has no answer yet.
    bool awaitsAnswer() const;

    void reset() override;

private:
    void create() override;
    Routine MainOrderCore();
    Routine search();
    Routine presentOffer();
    void beginRun();

    // It stays set through the car choice, so that leaving from there counts as a refusal too.
    bool orderscreenordershown = false;
};

inline OrderScreen& orderScreen() {
    return feature<OrderScreen>();
}
