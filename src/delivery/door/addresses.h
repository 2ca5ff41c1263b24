// Finding the customer's house on foot: which street sign and which house front are in reach, what the top panel says
// about them, and the time it takes to read one. Scene field: `DHFillbar`, the image that fills while reading.
#pragma once

#include "core/feature.h"

class DHDropOff;
class DHStreetSign;
class Image;

class Addresses : public Feature {
public:
    // What the interact action would do here, in the order in which these take it.
    enum class Step { ReadHouse, ReadSign, DropOff, Nothing };

    // While set, no house front reacts.
    bool dhhideaddress = false;

    // The house in reach, or null.
    DHDropOff* house() const { return DHActiveAddress; }
    Step nextStep() const;
    // False when there is nothing to do.
    bool takeNextStep();
    void DHAddressLeave();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void create() override;
    void update() override;

    // Whatever is still in reach says again what the interact key does there, unless something covers the street.
    void offerWhatIsInReach();
    void DHSignApproach(DHStreetSign& source);
    void DHSignExit();
    void DHAddressApproach(DHDropOff& source);
    Routine DHSignStartRead();
    Routine DHAddressStartRead();
    Routine read(std::string titleKey, float length);

    Handle<Image> DHFillbar;
    Handle<DHStreetSign> DHCurrentSign;
    Handle<DHDropOff> DHActiveAddress;
};

inline Addresses& addresses() {
    return feature<Addresses>();
}
