/*
 * Draws and sells the rows of the upgrade page. The row number picks a level field in the save,
 * and drawing, pricing and buying all go through that lookup. Skills are charged at once, while
 * education first asks how to pay; both end in finishPurchase, which has to follow the raised
 * level because the rewards are judged by it.
 */
#include "interface/menu/character_upgrades.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "engine/platform/formats.h"
#include "interface/menu/cash_or_credit.h"
#include "interface/menu/money_rules.h"
#include "interface/pages/pages.h"

#include <algorithm>

namespace {

// The position is the row number, which also ends text keys and label names such as "charuptitle0"
// and "req0". EducationLevel must stay at index 6 to match educationRow.
constexpr std::array levels{&miscinfo::UpStre, &miscinfo::UpPer,  &miscinfo::UpChar,        &miscinfo::UpInt,
                            &miscinfo::UpAgi,  &miscinfo::UpLuck, &miscinfo::EducationLevel};
constexpr int educationRow = 6;

// Returns the field itself, so an increment of the result changes the save.
int& levelOf(int row) {
    return save().*levels[row];
}

int priceOf(int row) {
    return row == educationRow ? chareducost(levelOf(row)) : charupgradecost(levelOf(row));
}

// Education is always on offer, since it can be had on credit.
bool canAfford(int row) {
    return row == educationRow || save().XXMoney >= priceOf(row);
}

bool canBuy(int row) {
    // The range is tested first, since the later tests index the table with the row.
    return row >= 0 && row < std::ssize(levels) && levelOf(row) < maxUpgradeLevel && canAfford(row);
}

std::string withNextDegree(std::string_view key) {
    // Level 0 asks for "educationlvl1". At the top level the number is capped, so no text beyond
    // the last degree is asked for.
    const int next = std::min(save().EducationLevel + 1, maxUpgradeLevel);
    return texts().FindText(key, "%value", texts().FindText("educationlvl" + std::to_string(next)));
}

void CharUpgradePurchaseReward() {
    // The lowest level is the one that all seven rows have reached: a single row at 0 keeps it at
    // 0, however high the others are.
    int lowest = maxUpgradeLevel;
    for (const auto level : levels) lowest = std::min(lowest, save().*level);
    rewards().grantFrom(lowest, {{1, "AllUp1"}, {maxUpgradeLevel, "AllUpForever"}});
    rewards().grantFrom(save().EducationLevel, {{maxUpgradeLevel, "MaxEdu"}});
}

} // namespace

void CharacterUpgrades::create() {
    handleClicks("OpenCharacterUpgrade", "CharacterUpgradeClick", "CloseCharUpgrade");
}

void CharacterUpgrades::showRows() const {
    showMoney("moneyheld");
    for (int row = 0; row < std::ssize(levels); ++row) {
        const std::string number = std::to_string(row);
        const std::string price = texts().FindText("buycarcost", "%value", formatCurrency(priceOf(row)));
        showRow(row, row == educationRow ? withNextDegree("edutextshort") : texts().FindText("charuptitle" + number),
                levelOf(row), canBuy(row));
        pages().ChangeLabelText(page, "req" + number, levelOf(row) < maxUpgradeLevel ? price : "",
                                colorFor(canAfford(row)));
    }
}

void CharacterUpgrades::buy(int row) {
    if (!canBuy(row)) return;
    // The routine waits for an answer, so charging and raising the level are left to it.
    if (row == educationRow) return startRoutine(CharUpgradeEduCor());
    charge(priceOf(row));
    ++levelOf(row);
    finishPurchase();
}

Routine CharacterUpgrades::CharUpgradeEduCor() {
    // Taken once, before the wait, so the price asked and the price paid are the same.
    const int price = priceOf(educationRow);
    const Question question = cashOrCredit(withNextDegree("edupurchase"), price);
    const Answer answer = co_await dialogue().ask(question);
    if (!payAsAnswered(price, answer)) co_return;
    ++levelOf(educationRow);
    finishPurchase();
}

void CharacterUpgrades::finishPurchase() const {
    sounds().PlayUISound(Sound::SkillLearned);
    afterPurchase();
    CharUpgradePurchaseReward();
}
