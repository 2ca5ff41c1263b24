/*
 * Passes a mini-game's requests on to the shared pages under its own page name, and builds the
 * countdown, the clock, the result and the picks from them. A GamePage holds nothing but that
 * name, so its methods can be const although they change what is on show. The name is a view, so
 * its text has to outlive the object.
 */
#include "delivery/games/game_page.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/number_text.h"
#include "interface/input/devices.h"
#include "interface/pages/pages.h"

namespace {

// Game clocks run slightly faster than frame time: 20 seconds on the clock pass in about 19.9.
constexpr float timerRate = 1.0062F;
constexpr float countdownSeconds = 3;
constexpr float pickButtonAlpha = 0.75F;

std::string secondsText(float timeLeft) {
    // The last step of a timer can take it below zero; the label then shows zero.
    return LargeString(std::max(timeLeft, 0.0F), 1);
}

} // namespace

float timerStep() {
    return game().frameTime() * timerRate;
}

void GamePage::open(bool playsound) const {
    pages().SetMenuParentActive(page, false, false, playsound);
}

void GamePage::hide() const {
    pages().HideMenuParent(page);
}

void GamePage::setText(Name label, std::string text) const {
    pages().ChangeLabelText(page, label, std::move(text));
}

void GamePage::setSprite(Name image, Name sprite) const {
    pages().ChangeSprite(page, image, sprite);
}

void GamePage::show(Name widget, bool shown) const {
    pages().ChangeWidgetEnable(page, widget, shown);
}

void GamePage::enable(Name button, bool enabled) const {
    pages().ChangeButtonEnabled(page, button, enabled);
}

void GamePage::showStartButton(bool shown) const {
    pages().ChangeButtonVisible(page, "startpufg", shown);
}

void GamePage::showPickHelp() const {
    setText("ctext", texts().FindText(devices().touchOnly() ? "ctextother" : "ctextpc"));
}

Routine GamePage::countDown() const {
    sounds().PlayUISound(Sound::Countdown);
    const std::string caption = texts().FindText("gamestartsin") + '\n';
    float countdown = countdownSeconds;
    while (countdown > 0) {
        // Subtracts before it writes, so the first caption is already a little under three seconds
        // and the last one shows zero.
        countdown -= timerStep();
        setText("CD", caption + secondsText(countdown));
        co_await endOfFrame();
    }
    setText("CD", "");
}

void GamePage::showResult(std::string text) const {
    setText("pufgresult", std::move(text));
}

void GamePage::showTime(float timeLeft) const {
    showResult(secondsText(timeLeft));
}

void GamePage::setPickSprite(int pick, Name sprite) const {
    setSprite("icon" + std::to_string(pick), sprite);
}

void GamePage::showPickButton(int pick, bool shown) const {
    // Changes the alpha and nothing else, so a hidden button is not disabled here. A game has to
    // refuse picks that no longer count, as TileGame::PUFGClickTile does.
    pages().ChangeSpriteAlpha(page, "button" + std::to_string(pick), shown ? pickButtonAlpha : 0);
}
