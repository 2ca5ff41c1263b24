// Things to pick up: the money and parts that lie about on a run, an area's bonus cash machine and mailbox, and those
// two businesses at home, which fill up again every few runs.
#pragma once

#include "core/feature.h"

class HiddenItem;

class Finds : public Feature {
public:
    using Items = std::vector<Handle<HiddenItem>>;

    // Placed for the run in the area last arrived in; money comes first.
    Items CurrentHiddenItems;
    // Laid out on last coming into the home neighbourhood.
    Items NHHiddenItems;

    // In the active area. Unless forced, only from the fifth delivery on and by chance.
    void CreateHiddenItems(bool force);
    void armHomePickUps();
    void ATMMailTickDown();
    // Tells the player that so many things lie about.
    Routine HasLargeItem(int itemlevel);

    // Takes a bonus spot that is in range or, failing that, all of the list that are.
    void PickupHiddenItem(const Items& SourceItems = {});
    // Each takes what is in range, and says whether anything was.
    bool pickUpOnRun();
    bool pickUpAtHome();

    void reset() override;

private:
    HiddenItem* findPickUp(std::string_view name) const;
};

inline Finds& finds() {
    return feature<Finds>();
}
