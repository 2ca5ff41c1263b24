/*
 * Draws one page of the reward list and moves between pages. Opening and turning both end in
 * ShowRewardScreen, which rewrites the counters, the scroll buttons and the rows from
 * rewardpagecurrent. What has been earned is looked up in the save on each redraw, so no copy of
 * it has to be kept up to date here.
 */
#include "interface/menu/reward_list.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "core/util/lists.h"
#include "core/util/text_tools.h"
#include "engine/scene/fields.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"
#include "interface/pages/text_colors.h"

#include <algorithm>

namespace {

constexpr int rowsPerPage = 5;
// The last page counted from zero, so there are 15 pages with room for 75 rewards. It does not
// follow the length of RewardList; a longer list needs a higher value for its end to be reached.
constexpr int rewardpagemax = 14;
constexpr float unearnedTrophyAlpha = 0.2F;

} // namespace

void RewardListPage::configure(Fields& fields) {
    fields.read("RewardUnearned", RewardUnearned);
}

void RewardListPage::create() {
    onClickValue("RewardScrollButton", [this](int direction) { turn(direction); });
}

bool RewardListPage::canTurn(int direction) const {
    return direction == -1 ? rewardpagecurrent > 0 : rewardpagecurrent < rewardpagemax;
}

void RewardListPage::turn(int direction) {
    // Keeps the page between 0 and 14 whoever calls, rather than relying on the scroll buttons
    // being disabled.
    if (!canTurn(direction)) return;
    rewardpagecurrent += direction == -1 ? -1 : 1;
    sounds().PlayUISound(Sound::Scroll);
    ShowRewardScreen();
}

void RewardListPage::ShowRewardScreen() {
    // FindText fills in one placeholder here and replaceAll the other. On page index 2 the values
    // are 3 and 15, since players count pages from one.
    const std::string pageText = texts().FindText("page", "%value1", rewardpagecurrent + 1);
    const std::string earnedText = texts().FindText("rwearned", "%min", static_cast<int>(save().RewardsEarned.size()));
    pages().ChangeLabelText(menuPage, "rwpage", replaceAll(pageText, "%value2", std::to_string(rewardpagemax + 1)));
    pages().ChangeLabelText(menuPage, "rwearned",
                            replaceAll(earnedText, "%max", std::to_string(rewards().RewardList.size())));
    pages().ChangeWidgetEnable(menuPage, "rewardcon", true);
    pages().ChangeButtonEnabled(menuPage, "scrollleft", canTurn(-1));
    pages().ChangeButtonEnabled(menuPage, "scrollright", canTurn(1));
    for (int row = 0; row < rowsPerPage; ++row) showRow(row);
}

void RewardListPage::showRow(int row) const {
    const std::string number = std::to_string(row);
    // Row 3 of page index 2 is reward 2 * 5 + 3 = 13. The last pages may run past the end of the
    // list, hence the check that follows.
    const int index = rewardpagecurrent * rowsPerPage + row;
    const bool exists = index < std::ssize(rewards().RewardList);
    pages().ChangeSpriteAlpha(menuPage, "rwbg" + number, exists ? 1 : 0);
    if (!exists) {
        for (const char* label : {"rwtitle", "rwtext", "rwcomplete"})
            pages().ChangeLabelText(menuPage, label + number, "");
        return;
    }
    // One id serves for the earned test and for both texts, so a new reward needs a text under
    // "rwt" plus its id for the title and one under "rw" plus its id for the description.
    const std::string& id = rewards().RewardList[index];
    const bool earned = contains(save().RewardsEarned, id);
    pages().ChangeLabelText(menuPage, "rwtitle" + number, texts().FindText("rwt" + id));
    pages().ChangeLabelText(menuPage, "rwtext" + number, texts().FindText("rw" + id));
    pages().ChangeLabelText(menuPage, "rwcomplete" + number, texts().FindText(earned ? "complete" : "incomplete"),
                            earned ? goodNewsColor : RewardUnearned);
    // An unearned trophy is dimmed rather than hidden.
    pages().ChangeSpriteAlpha(menuPage, "rwtrophy" + number, earned ? 1 : unearnedTrophyAlpha);
}
