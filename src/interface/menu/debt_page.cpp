/*
 * Lets the player choose an amount and pay it off one of two debts. The mode set by open decides
 * which field of the save owed() refers to, so it comes before any use of owed(). DebtPayAdjust
 * turns a wish into a payment that fits, and scrolling and accepting both work from that stored
 * payment. Accepting opens the page again to show the new sums.
 */
#include "interface/menu/debt_page.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "engine/platform/formats.h"
#include "interface/focus/focus_group.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/in_game_menu.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "DebtPayMain";
constexpr double oneCent = 0.01;

std::string withAmount(std::string_view key, double amount) {
    return texts().FindText(key, "%value", formatCurrency(amount));
}

} // namespace

void showDebtsInChooser() {
    pages().ChangeLabelText(menuPage, "hdebttext", withAmount("debtleft", save().HDebt));
    pages().ChangeLabelText(menuPage, "ccdebttext", withAmount("debtleft", save().CCDebt));
}

void DebtPage::create() {
    onClick("OpenHouseDebtPay", [this] { open(Debt::House); });
    onClick("OpenCCDebtPay", [this] { open(Debt::Card); });
    onClickValue("DebtPayScroll", [this](int direction) { DebtPayScroll(direction); });
    onClick("DebtPayAccept", [this] { DebtPayAccept(); });
    onClick("DebtPayCancel", [this] { DebtPayCancel(); });
}

// A reference into the save: assigning through it changes the debt itself.
double& DebtPage::owed() const {
    return debtpaymode == Debt::House ? save().HDebt : save().CCDebt;
}

void DebtPage::open(Debt which) {
    pages().SetMenuParentActive(page, false, false, true);
    focus(debtChooser.name).SetActive(false);
    debtpaymode = which;
    debtpayopen = true;
    // Runs before the labels are written, because it rounds the money and the debt and may forgive
    // part of the debt.
    DebtPayAdjust(debtPaymentStep);

    const bool house = which == Debt::House;
    pages().ChangeLabelText(page, "title", texts().FindText(house ? "hdebtlabel" : "ccdebtlabel"));
    pages().ChangeLabelText(page, "mainvalue", withAmount(house ? "debtowed1" : "debtowed2", owed()));
    pages().ChangeLabelText(page, "currentmoney", withAmount("currentmonet", save().XXMoney));
    pages().ChangeLabelText(page, "othernote", house ? texts().FindText("housenote") : "");
    // House level 2 shows "MCHouse2".
    pages().ChangeSprite(page, "debtpicture", house ? "MCHouse" + std::to_string(save().HouseLevel) : "creditcard");
    pages().ChangeButtonEnabled(page, "rightbutton", owed() > oneCent);
    showDebtsInChooser();
}

void DebtPage::DebtPayAdjust(double wanted) {
    save().XXMoney = roundToCents(save().XXMoney);
    owed() = afterForgiveness(debtpaymode, roundToCents(owed()));
    // The wish may exceed the debt or the money held, so it is the fitted amount that is shown and
    // later paid.
    payment = fitDebtPayment(wanted, owed(), save().XXMoney);
    pages().ChangeButtonEnabled(page, "lefticon", payment.debtscrollleft);
    pages().ChangeButtonEnabled(page, "righticon", payment.debtscrollright);
    pages().ChangeLabelText(page, "payvalue", formatCurrency(payment.debtpayamountsel));
}

void DebtPage::DebtPayScroll(int direction) {
    sounds().PlayUISound(Sound::ValueStep);
    // With 300 chosen and a step of 100, -1 asks for 200 and 1 asks for 400; the limits are
    // applied afterwards.
    DebtPayAdjust(payment.debtpayamountsel + (direction == -1 ? -debtPaymentStep : debtPaymentStep));
}

void DebtPage::DebtPayAccept() {
    // Stops a press that arrives while the page is closed, or when there is nothing to pay.
    if (!debtpayopen || payment.debtpayamountsel < oneCent) return;
    // Both sums are lowered before the page is reopened, since reopening replaces the payment they
    // are based on.
    save().XXMoney -= payment.debtpayamountsel;
    owed() -= payment.debtpayamountsel;
    // This also rounds what is left, so a remainder such as 0.0000001 becomes 0 and the comparison
    // for the reward can succeed.
    open(debtpaymode);
    sounds().PlayUISound(Sound::DebtPaid);
    if (debtpaymode == Debt::Card && owed() == 0) rewards().AddReward("zerobalance");
    topPanel().UpdateTopPanel();
    game().SubmitMiscInfo();
}

void DebtPage::DebtPayCancel() {
    focus(debtChooser.name).SetActive(true);
    pages().HideMenuParent(page, true, true);
    debtpayopen = false;
}

// Unlike DebtPayCancel, this doesn't switch the chooser back on.
void DebtPage::reset() {
    pages().HideMenuParent(page);
    debtpayopen = false;
}
