// The menu for building on a plot of the home neighbourhood. While it is open the camera looks at the plot, so that all
// of a preview is in sight.
#pragma once

#include "town/catalogue/catalogue_menu.h"
#include "town/plots/forsalesign.h"

struct miscinfo;

// What that entry costs a player with this record: a landscaper takes a tenth off.
int plotPrice(const NHCObject& entry, const miscinfo& record);

class PlotMenu : public CatalogueMenu {
public:
    // The kinds that can be bought, in the order of their rows.
    static constexpr std::array categories{NHCOTagOne::housing, NHCOTagOne::business, NHCOTagOne::forest,
                                           NHCOTagOne::fields,  NHCOTagOne::fences,   NHCOTagOne::mailbox};

    // In the order of their rows.
    std::vector<const Template*> NHCObjectsToShow;

    PlotMenu();

    void openFor(forsalesign& chosen);

    void reset() override;

private:
    void create() override;

    void NCCustumMCClick(int category);
    void NC2CustumClick(int index);
    void NC3FinalConfirm();
    void NC3FinalCancel();
    void NCCustumClose();

    Row categoryRow(NHCOTagOne kind) const;
    Row entryRow(const NHCObject& entry) const;
    void describeBusinesses(bool shown) const;
    PlotSlot previewSlot() const { return slotFor(CurrentNHCO->MainTag); }
    void showStandingObject(bool shown) const;

    Handle<forsalesign> plot;
    // The preview, and its price.
    Handle<NHCObject> CurrentNHCO;
    int currentnhobuycost = 0;
};

inline PlotMenu& plotMenu() {
    return feature<PlotMenu>();
}
