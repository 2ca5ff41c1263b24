// What the player earns and finds: rewards, the cars that some of them unlock, items, and the record of answers to
// offers. It all goes into the active save record.
#pragma once

#include "core/feature.h"
#include "core/records/game_item.h"
#include "engine/scene/signal.h"

#include <initializer_list>

class Rewards : public Feature {
public:
    struct Milestone {
        int count;
        const char* reward;
    };

    // The catalogue. A reward's title is the text "rwt" + id, and its description "rw" + id.
    std::vector<std::string> RewardList;
    // With the reward's id, once it is recorded and its sound has played.
    Signal<const std::string&> rewardEarned;

    // Each reward is granted once.
    void AddReward(const std::string& source);
    // Grants every milestone that the count has reached or passed, or only the one that it has just reached.
    void grantFrom(int count, std::initializer_list<Milestone> milestones);
    void grantAt(int count, std::initializer_list<Milestone> milestones);
    // Gives the cars that earned rewards unlock, and the rewards for owning so many.
    void RewardsToCars();

    // Records one answer to an offer; true is an acceptance.
    void AcceptReject(bool stat);
    // A hidden car title isn't kept: it is turned into a car at once.
    void AddInvItem(itemtype source, int count_);

private:
    void create() override;
    // The place to report a reward to a platform's own achievements; none of ours has any.
    void TriggerReward(const std::string&) {}
    void redeemCarTitle();
};

inline Rewards& rewards() {
    return feature<Rewards>();
}
