// Build mode. While it is on, every plot that the player owns shows a construction sign, and the sign's prompt leads to
// the plot menu or, in a room of the house, to the furnishing menu.
#pragma once

#include "core/feature.h"

class forsalesign;

class BuildMode : public Feature {
public:
    bool CNHModeActive = false;

    // Toggles it, with a sound, or silently forces it off.
    void EnableNHC(bool forceoff);
    // Off and on again, if it is on.
    void refreshSigns();

    void NHCustumApproach(forsalesign& source);
    void NHCustumLeave();
    // For the plot whose prompt is up.
    void OpenCustom1();

    void reset() override { EnableNHC(true); }

private:
    void create() override;
};

inline BuildMode& buildMode() {
    return feature<BuildMode>();
}
