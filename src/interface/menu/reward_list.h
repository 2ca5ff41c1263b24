// The in-game menu's list of all rewards, five to a page. It opens on the page last seen.
#pragma once

#include "core/feature.h"
#include "engine/math/color.h"

class RewardListPage : public Feature {
public:
    void ShowRewardScreen();
    // -1 is back, anything else forward.
    bool canTurn(int direction) const;
    void turn(int direction);

    void reset() override { rewardpagecurrent = 0; }

private:
    void configure(Fields& fields) override;
    void create() override;
    void showRow(int row) const;

    int rewardpagecurrent = 0;
    Color RewardUnearned;
};

inline RewardListPage& rewardList() {
    return feature<RewardListPage>();
}
