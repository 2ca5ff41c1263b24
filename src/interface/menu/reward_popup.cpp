/*
 * Turns each earned reward into a queued text, which a single coroutine shows for three seconds
 * apiece.
 */
#include "interface/menu/reward_popup.h"

#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "AreaWarpParent";
constexpr double secondsEach = 3;

} // namespace

void RewardPopup::create() {
    rewards().rewardEarned.connect(this, [this](const std::string& reward) { AddRewardText(reward); });
}

void RewardPopup::AddRewardText(const std::string& reward) {
    rewardtextlist.push_back(texts().FindText("rewardearned", "%value", texts().FindText("rwt" + reward)));
    // A size of 1 means the queue was empty and no coroutine is running. Later texts are picked up
    // by the loop already under way.
    if (rewardtextlist.size() == 1) startRoutine(RewardTextCor());
}

Routine RewardPopup::RewardTextCor() {
    while (!rewardtextlist.empty()) {
        pages().ChangeLabelText(page, "rewardtext", rewardtextlist.front());
        pages().ChangeWidgetEnable(page, "RewardBox", true);
        co_await seconds(secondsEach);
        // Removed only after the wait; if it went earlier, a reward arriving meanwhile would find
        // the queue empty and start a second coroutine.
        rewardtextlist.pop_front();
    }
    pages().ChangeWidgetEnable(page, "RewardBox", false);
}

void RewardPopup::reset() {
    // Stopped before the queue is cleared, since a coroutine resuming later would pop from an
    // empty queue.
    stopAllRoutines();
    rewardtextlist.clear();
    pages().ChangeWidgetEnable(page, "RewardBox", false);
}
