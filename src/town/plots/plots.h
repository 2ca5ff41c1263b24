// All the plots and the catalogue of what can stand on them. It builds the neighbourhood from the save record when a
// game begins, switches off what is far from the courier, and holds the one prompt that the plots share.
#pragma once

#include "core/feature.h"
#include "town/plots/forsalesign.h"

class Plots : public Feature {
public:
    static constexpr std::string_view homePlotId = "mchome";

    // Plots add themselves when they are created.
    std::vector<Handle<forsalesign>> NHZones;
    // Every template with an NHCObject, in the order of the scene.
    std::vector<const Template*> AllNHCustomObjects;
    // The plot whose prompt is up, while `buylandclose` is set.
    Handle<forsalesign> landsaleactive;

    // Null when there is none.
    forsalesign* find(std::string_view id) const;
    const Template* findEntry(std::string_view id) const;

    void FillMapWithNHO();
    // Replaces the courier's house by the one of the present house level.
    void rebuildHome();
    void NHDistanceCheck();
    // The clock's once-a-second call: checks again when the courier has walked some way.
    void checkDistancesIfMoved();

    // False when another plot's prompt is up.
    bool claimPrompt(forsalesign& plot);
    // False when none was up.
    bool dropPrompt();
    // Someone who walks past borrows the interact button for a chat, and leaves it disabled.
    void keepInteractionOffered() const;
    // What interacting at a prompt does: offers the land, or opens the menu for building on it.
    void answerPrompt();

    void reset() override { landsaleactive = nullptr; }

private:
    void create() override;
    void fill(forsalesign& plot) const;
    void offerPrompt() const;
};

inline Plots& plots() {
    return feature<Plots>();
}
