/*
 * Shows a delivery's figures line by line and applies them to the order and the save on the way.
 * present runs the whole sequence as one routine: open clears the panel, writeRating and writePay
 * fill it from top to bottom, and waitForClosing holds it until dhresultsopen turns false. Lines
 * have no fixed names in the code; resulta counts them, so the order of the write calls decides
 * which label gets which figure. hasdelay is shared by all the waits, and once it is cleared the
 * remaining lines follow without a pause. dhresultsopen must be set before present reaches its
 * closing wait, since open leaves it alone.
 */
#include "delivery/results/results_panel.h"

#include "core/animation/looks.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "delivery/results/pay_rules.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"
#include "interface/pages/text_colors.h"
#include "town/figures/mc_move.h"

#include <algorithm>

namespace {

constexpr std::string_view page = "TopPanel";
// writeRating fills labels 0 to 8 and writePay 9 to 18. A line added to either needs a label on
// the page and a higher count here, or open won't blank it.
constexpr int lineCount = 19;
constexpr double delayf = 0.5;
constexpr float topRating = 5;
constexpr int educationPercent = 5;

constexpr Color plain{};

// Zero counts as no change and stays plain, so a penalty of 0 isn't shown as bad news.
Color colorOf(double change) {
    return change > 0 ? goodNewsColor : change < 0 ? badNewsColor : plain;
}

// Needs an active order, as the pointer is followed unchecked.
DeliverOrder& order() {
    return *game().activeOrder();
}

// The miles and the costs are the whole run's, and go with its first order.
bool carriesCosts() {
    return game().CurrentOrderActive == 0;
}

// A second order shows "n/a" here, because its run's figures already stood in the first order's
// results.
std::string runFigure(const char* unit, float value) {
    return carriesCosts() ? unit + LargeString(value, 2) : "n/a";
}

// Takes a fraction: a share of 0.25 is written as 25 percent.
std::string percent(float share) {
    return LargeString(share * 100, 2) + "%";
}

std::string labelOf(int line) {
    return "labelb" + std::to_string(line);
}

// The pay goes in with its sign, so a loss lowers both totals. The top panel is refreshed last,
// after the money has changed.
void creditPay(float pay) {
    save().XXMoney += pay;
    save().AllMoneyEarned += pay;
    save().AllDeliveryScore.push_back(pay);
    topPanel().UpdateTopPanel();
}

void strikeVictoryPose() {
    const std::string look(MCCharBase.at(game().MCCharId));
    courier().MySprite->setSprite(look + "-" + look + "_victory0");
}

} // namespace

void ResultsPanel::configure(Fields& fields) {
    fields.require("stars", stars);
}

void ResultsPanel::create() {
    onClick("DHCloseResults", [this] {
        // A click while lines are still being written is ignored; otherwise the closing wait would
        // find the flag already down and end at once.
        if (awaitsClosing()) game().dhresultsopen = false;
    });
}

Routine ResultsPanel::present(TalkOutcome talk) {
    open();
    co_await writeRating(talk);
    co_await writePay(talk);
    co_await pauseBeforeLine();
    co_await waitForClosing();
    reset();
    // Input stays locked from here until beginSecondDelivery or goHome frees it.
    values.IgnoreInput = true;
}

void ResultsPanel::open() {
    stage = Stage::Writing;
    // A hurried delivery left this false, so each panel has to start with it set again.
    hasdelay = true;
    resulta = 0;
    values.IgnoreInput = false;
    game().CanOpenCustum = game().CanOpenMenu = false;
    for (int line = 0; line < lineCount; ++line) pages().ChangeLabelText(page, labelOf(line), "");
    stars->setFillAmount(0);
    pages().ChangeWidgetEnable(page, "coinfountain", false);
    pages().ChangeWidgetEnable(page, "DHFinal", true);
    pages().ChangeButtonVisible(page, "closeresults", false);
    pages().ChangeWidgetEnable(page, "holdconfirmplate", true);
    pages().ChangeLabelText(page, "holdconfirm",
                            texts().FindText(devices().touchOnly() ? "holdconfirmmobile" : "holdconfirm"));
    courier().face(MoveDirection::down);
}

Routine ResultsPanel::writeRating(TalkOutcome talk) {
    co_await writeLine(std::to_string(game().DeliveryMinutesActive) + " minutes", plain);
    co_await writeLine(runFigure("", order().MilesDriven), plain);

    const std::array checks{order().WellPrepared, order().PickedUpOnTime, order().DroppedOffOnTime};
    for (const bool passed : checks) {
        co_await writeLine(texts().FindText(passed ? "ontime" : "late"), passed ? goodNewsColor : badNewsColor);
        // The rating moves straight after its line is written, and may leave the range of 0 to 5
        // until it is clamped below.
        save().CustomerRating += talk.scores.change(passed);
    }

    const int heatrating = heatGrade(order().HeatLevel);
    const float heatChange = talk.scores.changeForHeat(heatrating);
    co_await writeLine(texts().FindText("heatrating" + std::to_string(heatrating)), colorOf(heatChange));
    save().CustomerRating += heatChange;

    const float penalty = addressPenalty(game().DHPerfectPick);
    co_await writeLine("-" + LargeString(penalty, 2), colorOf(-penalty));
    save().CustomerRating -= penalty;
    // Cleared once charged, so that a second delivery in the same run doesn't pay for it again.
    game().DHPerfectPick = 0;

    co_await writeLine(LargeString(talk.startrating, 2), plain);
    // The clamp comes after all the changes, not after each one: 4.9 with +0.3 and then -0.2 ends
    // at 5.0, where clamping in between would give 4.8. The colour compares the result with the
    // rating at the start of the talk.
    const float rating = std::clamp(save().CustomerRating, 0.0F, topRating);
    co_await writeLine(LargeString(rating, 2), colorOf(rating - talk.startrating));
    save().CustomerRating = rating;
    // The fill is a share of the top rating: 4.5 of 5 fills 0.9 of the stars.
    stars->setFillAmount(rating / topRating);
}

Routine ResultsPanel::writePay(TalkOutcome talk) {
    co_await writeLine(formatCurrency(order().TotalPay), plain);
    // Drawn after the total was written, so the first pay figure leaves it out. It then becomes
    // part of TotalPay, while the cash tip stays apart and is handed to payBeforeCosts by itself.
    order().hiddentip = drawHiddenTip(save(), chance());
    order().TotalPay += order().hiddentip;
    co_await writeTip(order().hiddentip);
    const float cashtip = drawCashTip(order(), talk, save(), chance());
    co_await writeTip(cashtip);

    co_await writeLine(save().RatingMultiString(), colorOf(save().RatingMultiValue()));
    // Five percent for each level: level 3 shows 15%.
    co_await writeLine(std::to_string(save().EducationLevel * educationPercent) + "%", colorOf(save().EducationLevel));
    co_await writeLine(percent(order().FreshnessMeter), colorOf(order().FreshnessMeter));
    const float othermulti = otherBonus(save(), game().Settings.gpsenabled);
    co_await writeLine(percent(othermulti), colorOf(othermulti));

    const Color costColor = carriesCosts() ? badNewsColor : plain;
    co_await writeLine(runFigure("$", order().CarFuelCosts), costColor);
    co_await writeLine(runFigure("$", order().CarMaintCosts), costColor);

    finalpay = payBeforeCosts(order(), cashtip, othermulti, save());
    // Costs are taken off for the run's first order alone; charging them again on the second would
    // bill one drive twice.
    if (carriesCosts()) finalpay = chargeCosts(finalpay, order(), save());
    co_await writeLine(formatCurrency(finalpay), colorOf(finalpay));
    creditPay(finalpay);
    pages().ChangeWidgetEnable(page, "coinfountain", finalpay > 0);
}

Routine ResultsPanel::waitForClosing() {
    stage = Stage::Written;
    pages().ChangeLabelText(page, "holdconfirm", "");
    pages().ChangeWidgetEnable(page, "holdconfirmplate", false);
    pages().ChangeButtonVisible(page, "closeresults", true, true);
    strikeVictoryPose();

    // The press that hurried the lines must not close them too.
    while (game().dhresultsopen && controls().isDown(Action::Confirm)) co_await endOfFrame();
    // Both loops also watch the flag, because the close button can clear it in any frame.
    while (game().dhresultsopen) {
        co_await endOfFrame();
        if (controls().isDown(Action::Confirm)) game().dhresultsopen = false;
    }
}

// Looks at the input only at the moment a line is due, so a press has to be held then to count.
// There is no way back to slow writing before the next open.
bool ResultsPanel::takesItsTime() {
    const bool touched = engine().platform().isPhone() && !engine().input().fingers().empty();
    if (controls().isDown(Action::Confirm) || touched) hasdelay = false;
    return hasdelay;
}

Routine ResultsPanel::pauseBeforeLine() {
    if (!takesItsTime()) co_return;
    co_await seconds(delayf);
    sounds().PlayUISound(Sound::ResultLine);
}

Routine ResultsPanel::writeLine(std::string text, Color color) {
    co_await pauseBeforeLine();
    write(std::move(text), color);
}

// An unhurried tip takes 2.25 seconds: 0.5 before the suspense sound, 1.5 until the sound that
// tells the outcome, and 0.25 after the amount. A press noticed at the start skips all of it,
// sounds included.
Routine ResultsPanel::writeTip(float tip) {
    if (takesItsTime()) {
        co_await seconds(delayf);
        sounds().PlayUISound(Sound::TipSuspense);
        co_await seconds(1.5);
        sounds().PlayUISound(tip > 0 ? Sound::TipPaid : Sound::NoTip);
    }
    write(formatCurrency(tip), colorOf(tip));
    if (hasdelay) co_await seconds(0.25);
}

void ResultsPanel::write(std::string text, Color color) {
    // The count moves on with each write, whether or not the line was delayed.
    pages().ChangeLabelText(page, labelOf(resulta++), std::move(text), color);
}

void ResultsPanel::reset() {
    stage = Stage::Closed;
    pages().ChangeWidgetEnable(page, "DHFinal", false);
}
