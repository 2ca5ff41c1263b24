// Buying land: the prompt at a sale sign, the question with the price, and what comes of saying yes.
#pragma once

#include "core/feature.h"

class forsalesign;

class LandSale : public Feature {
public:
    void BuyLandApproach(forsalesign& source);
    void BuyLandLeave();
    // For the plot whose prompt is up.
    void StartBuyingLand();

    void reset() override;

private:
    void create() override;
    Routine BuyLandCor(Handle<forsalesign> plot);
    void buy(forsalesign& plot);
};

inline LandSale& landSale() {
    return feature<LandSale>();
}
