// The menu for furnishing the room that the courier is in. A piece is paid for once; after that it can be put back for
// nothing.
#pragma once

#include "town/catalogue/catalogue_menu.h"
#include "town/house/furniture.h"

class FurnishingMenu : public CatalogueMenu {
public:
    // In the order of their rows.
    std::vector<const Template*> HouseObjectsToShow;

    FurnishingMenu();

    void ShowHouseCustumL1();

    void reset() override;

private:
    void create() override;

    void HouseCClick1(int slotIndex);
    void HouseCClick2(int index);
    void HC3FinalConfirm();
    void HC3FinalCancel();
    void HouseCustumClose() { goBack(); }

    static std::vector<const Template*> piecesFor(HouseItemType kind);
    static Row slotRow(const HouseObjectPlacement& slot);
    Row pieceRow(const HouseCustumObject& piece) const;
    void showStandingPiece(bool shown) const;

    // The slot being furnished, and the preview in it.
    Handle<HouseObjectPlacement> HouseCurrentPlacement;
    Handle<HouseCustumObject> HouseCustumPurchaseItem;
};

inline FurnishingMenu& furnishingMenu() {
    return feature<FurnishingMenu>();
}
