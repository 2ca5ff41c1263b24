// The end of every delivery, as one scene: the bag on the step, the knock, the talk, the hand-over and the results, and
// then on to the run's second house or home.
#pragma once

#include "core/feature.h"

class DHDropOff;

class DoorVisit : public Feature {
public:
    // Whether the food came in time is settled here.
    void begin(DHDropOff& house);

    void reset() override;

private:
    Routine FoodDropoffCor();
    Routine setFoodDown();
    Routine callCustomer();
    Routine handOver();

    Handle<DHDropOff> currentaddress;
    // What the run has paid so far.
    float dhcurrentoderrecordpay = 0;
};

inline DoorVisit& doorVisit() {
    return feature<DoorVisit>();
}
