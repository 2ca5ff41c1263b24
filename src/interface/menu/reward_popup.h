// Announces each reward as it is earned, wherever the player is. Several wait their turn.
#pragma once

#include "core/feature.h"

#include <deque>

class RewardPopup : public Feature {
public:
    void AddRewardText(const std::string& reward);

    void reset() override;

private:
    void create() override;
    Routine RewardTextCor();

    // The first is the one on show.
    std::deque<std::string> rewardtextlist;
};
