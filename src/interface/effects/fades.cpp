/*
 * Runs gradual changes as routines that step an alpha or a text and wait between steps.
 * FadetoBlack leaves its widget enabled, and BlackToFade disables it, so the two belong together
 * in that order. SlowGrowText ends by calling TextFadeIn, unless initloadtext says that a subtitle
 * has already faded in.
 */
#include "interface/effects/fades.h"

#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "engine/ui/utf8.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::string_view page = "FadeToBlackParent";
constexpr float fadeStep = 0.015F;
constexpr double blackHold = 0.5;
constexpr double pauseAfterTyping = 0.5;

void setDarkness(float alpha) {
    pages().ChangeSpriteAlpha(page, "bg", alpha);
}

} // namespace

Routine Fades::FadetoBlack() {
    game().fadetoblackactive = true;
    pages().ChangeWidgetEnable(page, "FadeToBlack", true);
    float alpha = 0;
    while (alpha < 1) {
        // One step a frame: at 0.015 it takes 67 steps, the last reaching about 1.005, so the
        // length depends on the frame rate.
        setDarkness(alpha += fadeStep);
        co_await endOfFrame();
    }
    co_await seconds(blackHold);
    game().fadetoblackactive = false;
}

Routine Fades::BlackToFade() {
    blacktofadeactive = true;
    float alpha = 1;
    while (alpha > 0) {
        setDarkness(alpha -= fadeStep);
        co_await endOfFrame();
    }
    pages().ChangeWidgetEnable(page, "FadeToBlack", false);
    blacktofadeactive = false;
}

Routine Fades::SlowGrowText(std::string parent, std::string labelname, std::string text, float delay, float initdelay,
                            int soundontick) {
    // In EditTest the waits between and after the characters are skipped, but not the initial
    // delay.
    const bool hurry = game().EditTest;
    pages().ChangeLabelText(parent, labelname, "");
    co_await seconds(initdelay);
    if (!hurry) sounds().PlayUISound(Sound::TitleTyping);

    std::string shown;
    for (const std::string_view character : splitCharacters(text)) {
        shown += character;
        // A space appears together with the character after it, without a sound or delay of its
        // own: "a b" shows "a", then "a b". A space at the very end is still shown, as nothing
        // follows to bring it in.
        if (character == " " && shown.size() < text.size()) continue;
        pages().ChangeLabelText(parent, labelname, shown);
        if (soundontick >= 0) sounds().PlayUISound(static_cast<Sound>(soundontick));
        if (!hurry) co_await seconds(delay);
    }

    if (!hurry) {
        co_await seconds(pauseAfterTyping);
        sounds().PlayUISound(Sound::TitleTyped);
        co_await seconds(pauseAfterTyping);
    }
    if (!game().initloadtext) co_await TextFadeIn(parent, "subtitle", 0, fadeStep);
}

Routine Fades::TextFadeIn(std::string parent, std::string label, float initdelay, float speed) {
    co_await seconds(initdelay);
    float alpha = 0;
    // `speed` must be above zero, or the alpha never reaches 1 and the loop doesn't end.
    while (alpha < 1) {
        pages().ChangeLabelAlpha(parent, label, alpha += speed);
        if (!game().EditTest) co_await seconds(speed);
    }
    game().initloadtext = true;
}
