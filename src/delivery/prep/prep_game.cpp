/*
 * Plays the prep game as a chain of routines. OpenPrep starts either PrepGameSkipCor or
 * PrepGameInitStart; the latter shows an example and waits until PrepMainStart, by click or key,
 * launches PrepMainGame. That deals the rounds, and in each one awaitPick waits for
 * PrepGameClickIcon to set the result or for the time to run out. The flags prepawaitconfirm and
 * awaitpreppress mark when an input counts, and both paths end in finish, which signals the
 * departure.
 */
#include "delivery/prep/prep_game.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/text/texts.h"
#include "core/util/shuffle.h"
#include "delivery/games/game_page.h"
#include "delivery/games/picks.h"
#include "delivery/games/sparkles.h"
#include "engine/scene/fields.h"
#include "interface/hud/top_panel.h"
#include "interface/input/controls.h"
#include "town/areas/area_moves.h"
#include "town/areas/walking_hud.h"
#include "town/figures/mc_move.h"

namespace {

constexpr GamePage page("PrepGame");

constexpr int streakForSkip = 2;
constexpr int roundCount = 3;
constexpr double readingSeconds = 1;
constexpr double foundSeconds = 1;
constexpr double resultSeconds = 3;

// The example lies on three widgets in a row, and the last of them is the one to find.
constexpr std::array<std::string_view, 3> exampleItems{"gascan", "powerbank", "deliverybag"};
// Widgets 2, 3 and 4 carry the example, so widget 4 shows the deliverybag.
constexpr int firstExampleWidget = 2;

void markWellPrepared() {
    for (DeliverOrder& order : game().CurrentOrder) order.WellPrepared = true;
}

} // namespace

void PrepGame::configure(Fields& fields) {
    fields.require("PrepItemWidgets", PrepItemWidgets);
    fields.require("PrepPositions", PrepPositions);
    fields.require("PrepPositionsFake", PrepPositionsFake);
    // drawPrepRound puts the wanted item at an index below pickCount, and layOutRound gives each
    // widget the position of its own index, so both lists must be long enough.
    if (PrepItemWidgets.size() < pickCount) fields.fail("every pick needs a widget");
    if (PrepPositions.size() < PrepItemWidgets.size()) fields.fail("every widget needs a position");
    if (PrepPositionsFake.size() != exampleItems.size()) fields.fail("the example needs three positions");
}

void PrepGame::create() {
    onClick("PrepMainStart", [this] { PrepMainStart(); });
    onClickValue("PrepGameClickIcon", [this](int pick) { PrepGameClickIcon(pick); });
    onClick("PrepGameSkip", [this] { prepskipbuttonpressed = true; });
}

void PrepGame::reset() {
    stopAllRoutines();
    prepawaitconfirm = awaitpreppress = skipOffered = false;
    page.hide();
}

void PrepGame::OpenPrep() {
    music().StopMusic();
    game().DeliveryMinutesActive = 0;
    game().CurrentOrderActive = 0;
    topPanel().TipBoxAdjust(true);
    values.GameState = gamestate::prepgame;

    skipOffered = save().PrepGameSuccessStreek >= streakForSkip;
    page.open(true);
    page.show("NormalGame", !skipOffered);
    page.show("SkipWidget", skipOffered);
    courier().face(MoveDirection::down);
    hideWalkingControls();
    areaMoves().HideAreaWarp();
    startRoutine(skipOffered ? PrepGameSkipCor() : PrepGameInitStart());
}

Routine PrepGame::PrepGameInitStart() {
    game().prepgamerunning = true;
    page.show("iwidget", true);
    page.show("StartWidget", false);
    page.setText("toptitle", texts().FindText("preptitle"));
    page.setText("CD", "");
    page.showResult("");
    page.showPickHelp();
    PrepGameFillMap(true);

    values.IgnoreInput = true;
    co_await seconds(readingSeconds);
    values.IgnoreInput = false;
    page.show("StartWidget", true);
    page.showStartButton(true);
    prepawaitconfirm = true;
    while (prepawaitconfirm) {
        co_await endOfFrame();
        // A click may have started the game while this waited, so the flag is checked again after
        // the frame.
        if (prepawaitconfirm && controls().ButtonDown(Action::Confirm)) PrepMainStart();
    }
}

void PrepGame::PrepMainStart() {
    // The first caller clears the flag and a later one returns, so a click and a key press
    // together start one game, not two.
    if (!std::exchange(prepawaitconfirm, false)) return;
    page.show("iwidget", false);
    startRoutine(PrepMainGame());
}

Routine PrepGame::PrepMainGame() {
    values.IgnoreInput = true;
    page.showStartButton(false);
    courier().face(MoveDirection::down);
    courier().LockMovement = true;
    co_await page.countDown();

    music().PlayMusic(Track::Games, Track::GamesIntro);
    page.show("StartWidget", false);
    // Set once, before the loop: what is left after one round carries over to the next. Only
    // awaitPick takes time off, so the pause after a find costs nothing.
    timeLeft = prepTimeLimit(save().UpPrepGame);
    for (int preproundsleft = roundCount; preproundsleft > 0; --preproundsleft) {
        PrepGameFillMap(false);
        co_await awaitPick();
        // A wrong pick or running out of time ends the game early, so Found after the loop means
        // that all rounds were won.
        if (outcome() != Outcome::Found) break;
        page.setPickSprite(prepitemlastresult, rightPickSprite);
        co_await seconds(foundSeconds);
    }
    showOutcome();
    co_await seconds(resultSeconds);
    finish();
}

Routine PrepGame::awaitPick() {
    // A press from before the table could be seen is no pick.
    spendPresses();
    values.IgnoreInput = false;
    awaitpreppress = true;
    while (awaitpreppress) {
        // Time comes off before the keys are read. A right pick in the very frame where it runs
        // out still counts as time up, since outcome checks the time first.
        timeLeft -= timerStep();
        page.showTime(timeLeft);
        for (int pick = 0; pick < pickCount; ++pick)
            if (pickPressed(pick)) PrepGameClickIcon(pick);
        if (timeLeft <= 0) break;
        co_await endOfFrame();
    }
    awaitpreppress = false;
    values.IgnoreInput = true;
}

PrepGame::Outcome PrepGame::outcome() const {
    if (timeLeft <= 0) return Outcome::TimeUp;
    return prepselectsuccess ? Outcome::Found : Outcome::Wrong;
}

void PrepGame::PrepGameClickIcon(int pick) {
    // A number that is no pick returns before the flag is touched, so the wait goes on. A valid
    // one clears it, so one pick counts per round.
    if (!isPick(pick) || !std::exchange(awaitpreppress, false)) return;
    prepitemlastresult = pick;
    prepselectsuccess = pick == dealt.prepwidgettarget;
    sounds().PlayUISound(prepselectsuccess ? Sound::RightPick : Sound::WrongPick);
    if (prepselectsuccess) sparkles().playAt(*PrepPositions[pick]);
    page.showPickButton(pick, false);
}

void PrepGame::showOutcome() const {
    switch (outcome()) {
    case Outcome::Found:
        ++save().PrepGameSuccessStreek;
        markWellPrepared();
        sounds().PlayUISound(Sound::PrepWon);
        return page.showResult(texts().FindText("prependgood"));
    case Outcome::Wrong:
        save().PrepGameSuccessStreek = 0;
        page.setPickSprite(prepitemlastresult, wrongPickSprite);
        return page.showResult(texts().FindText("prependbad"));
    case Outcome::TimeUp:
        sounds().PlayUISound(Sound::TimeUp);
        return page.showResult(texts().FindText("timeup") + ' ' + texts().FindText("prependbad"));
    }
}

Routine PrepGame::PrepGameSkipCor() {
    // The Confirm that chose the car doesn't also skip.
    spendPresses();
    // A click left over from an earlier skip screen must not skip this one.
    prepskipbuttonpressed = false;
    while (!prepskipbuttonpressed && !controls().wasPressed(Action::Confirm)) co_await endOfFrame();
    skipOffered = false;
    values.IgnoreInput = true;
    co_await endOfFrame();

    // The skip uses up the streak: two more wins are needed before it is offered again.
    save().PrepGameSuccessStreek = 0;
    markWellPrepared();
    finish();
}

void PrepGame::finish() {
    courier().LockMovement = false;
    values.GameState = gamestate::maingame;
    // Input stays locked past the end of the game, and finished is signalled last, when the page
    // is already hidden.
    values.IgnoreInput = true;
    page.hide();
    finished();
}

void PrepGame::PrepGameFillMap(bool preview) {
    // The example turns on just three widgets, so those left from an earlier layout have to be
    // cleared first.
    for (Object* widget : PrepItemWidgets) widget->setActive(false);
    preview ? layOutExample() : layOutRound();
}

void PrepGame::layOutExample() {
    for (int i = 0; i < std::ssize(exampleItems); ++i)
        putItem(firstExampleWidget + i, exampleItems[i], *PrepPositionsFake[i]);
    page.setSprite("findicon", exampleItems.back());
    page.setText("findsub", texts().FindText("prepexample"));
}

void PrepGame::layOutRound() {
    const int count = static_cast<int>(PrepItemWidgets.size());
    dealt = drawPrepRound(count, chance());
    // Shuffles the member list itself, so index i stays widget i's place until the next round.
    // Positions beyond the widget count are left empty this time.
    Shuffle(PrepPositions, chance());
    for (int i = 0; i < count; ++i) putItem(i, dealt.items[i], *PrepPositions[i]);

    const std::string name = texts().FindText("prep" + std::string(dealt.wanted()));
    page.setSprite("findicon", dealt.wanted());
    page.setText("findsub", texts().FindText("prepfinditem", "%value", name));
}

void PrepGame::putItem(int widget, std::string_view item, const Object& place) const {
    PrepItemWidgets[widget]->setLocalPosition(place.localPosition());
    PrepItemWidgets[widget]->setActive(true);
    page.setPickSprite(widget, item);
    // Widgets beyond the picks are clutter without a button; for the others this brings back the
    // one that PrepGameClickIcon hid.
    if (isPick(widget)) page.showPickButton(widget, true);
}
