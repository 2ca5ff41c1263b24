// The furniture catalogue, and making the rooms of the courier's house show what their records hold.
#pragma once

#include "core/feature.h"
#include "town/house/furniture.h"

class House : public Feature {
public:
    // Every template with a HouseCustumObject, in the order of the scene.
    std::vector<const Template*> AllHouseCustumObjects;

    // Null when there is none.
    const Template* findPiece(std::string_view id) const;

    // For the active area. Pieces that match the record are left alone.
    void BuildHouseObjects() const;
    // Of every room.
    void clearFurniture() const;

private:
    void create() override;
    void furnish(HouseObjectPlacement& slot, const std::string& id) const;
};

inline House& house() {
    return feature<House>();
}
