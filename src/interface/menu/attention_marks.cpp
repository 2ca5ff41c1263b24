/*
 * Works out from the save which marks are due and sets both marks of a pair to alpha 1 or 0.
 * Clearing them leaves the save alone, so the next adjustment can bring them back.
 */
#include "interface/menu/attention_marks.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"

namespace {

constexpr int deliveriesBeforeDebtMark = 10;

struct Marks {
    std::string_view onButton;
    std::string_view onTab;

    void show(bool shown) const {
        for (const std::string_view mark : {onButton, onTab}) pages().ChangeSpriteAlpha(menuPage, mark, shown ? 1 : 0);
    }
};

constexpr Marks messageMarks{"menuex", "messageex"};
constexpr Marks upgradeMarks{"upgrademenux", "upgrademenusecond"};
constexpr Marks debtMarks{"debtmenuex1", "debtmenuex2"};

} // namespace

void AdjustMessageEx() {
    bool arrived = false;
    bool unread = false;
    // The loop must not stop early, since it also records each message as announced. Three new
    // messages give one sound, and the next call gives none.
    for (Gmessage& message : save().Messages) {
        arrived |= !std::exchange(message.notificationsent, true);
        unread |= !message.hasbeenread;
    }
    if (arrived) sounds().PlayUISound(Sound::MessageArrives);
    messageMarks.show(unread);
}

void AdjustUpgradeEX() {
    upgradeMarks.show(!save().HasOpenedUpgrade && save().deliveries() > 0);
}

void AdjustDebtEX() {
    // Nine deliveries are too few and ten are enough, as long as HasSeenDebtMenu is unset and
    // DebtNote is zero or less.
    debtMarks.show(!save().HasSeenDebtMenu && save().deliveries() >= deliveriesBeforeDebtMark && save().DebtNote <= 0);
}

void clearAttentionMarks() {
    for (const Marks& marks : {messageMarks, upgradeMarks, debtMarks}) marks.show(false);
}
