/*
 * Plays one picture after another until the misses or the time run out. For each, playRound deals
 * a board and keys and then polls the controls once a frame; key presses and clicks both end in
 * PUFGClickTile, which updates the round in dealt and the misses left in PUFGmiss. A PUFGmiss of
 * zero is what ends the game, so running out of time sets it to zero as well. timeLeft is set once
 * in play and carries over from picture to picture.
 */
#include "delivery/freshness/tile_game.h"

#include "core/audio/music.h"
#include "core/audio/sounds.h"
#include "core/maingame.h"
#include "core/rewards/rewards.h"
#include "core/text/texts.h"
#include "delivery/freshness/counter.h"
#include "delivery/games/sparkles.h"
#include "engine/platform/random.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "interface/input/controls.h"
#include "interface/pages/pages.h"

namespace {

constexpr std::array pictures{"burgerpuzzle", "tacopuzzle", "donutpuzzle", "pizzapuzzle"};
constexpr int introTexts = 6;
constexpr int missesAllowed = 3;
constexpr int piecesHidden = 2;
constexpr float freshnessPerRound = 0.07F;

constexpr double wonSeconds = 0.5;
constexpr double timeUpSeconds = 1.5;
constexpr double missedSeconds = 0.75;

} // namespace

TileGame::TileGame() : FreshnessGame("FoodPuzzleParents", introTexts) {}

void TileGame::configure(Fields& fields) {
    fields.require("PUFGSpriteList", PUFGSpriteList);
    fields.require("PUFGButtons", PUFGButtons);
    // The loops below index both lists by piece or key number without a check of their own, so the
    // sizes have to be right from the start.
    if (PUFGSpriteList.size() != pieceCount || PUFGButtons.size() != pickCount)
        fields.fail("needs 25 tiles and 6 keys");
}

void TileGame::create() {
    onClick("PUFGMainStart", [this] { PUFGMainStart(); });
    onClickValue("PUFGClickTile", [this](int key) { PUFGClickTile(key); });
}

void TileGame::reset() {
    FreshnessGame::reset();
    // The stopped playRound can no longer clear this. Left set, it would keep awaitsPick true.
    roundRunning = false;
}

void TileGame::prepare() {
    PUFGmiss = missesAllowed;
    roundsWon = 0;
    timedOut = false;
    // Only a board to begin with: playRound replaces this deal before it accepts a pick.
    PUFGFIllMap(pictures.front(), 1);
    page.show("MainPUFG", false);
    page.showPickHelp();
    for (const char* label : {"CD", "misstext", "freshscore"}) page.setText(label, "");
}

Routine TileGame::play() {
    showMisses();
    showFreshness();
    timeLeft = timeLimit();
    co_await page.countDown();

    page.show("StartWidget", false);
    page.show("MainPUFG", true);
    music().PlayMusic(Track::Games, Track::GamesIntro);
    co_await playRound();
    // Misses left after a round mean that its picture was completed, because the other ways out of
    // playRound leave PUFGmiss at zero. If the last piece and the last miss fall in the same
    // frame, the game is lost.
    while (PUFGmiss > 0) {
        co_await seconds(wonSeconds);
        winRound();
        co_await playRound();
    }
    co_await showLoss();
    takeFood();
}

Routine TileGame::playRound() {
    PUFGFIllMap(chance().pick(pictures), piecesHidden);
    PUFGFillKeys();
    // A press from before the picture could be seen is no pick.
    spendPresses();
    values.IgnoreInput = false;
    roundRunning = true;
    while (true) {
        for (int key = 0; key < pickCount; ++key)
            if (pickPressed(key)) PUFGClickTile(key);
        // Comes before the check of the clock, so a picture completed in the frame after the time
        // reached zero still counts.
        if (dealt.isComplete() || PUFGmiss == 0) break;
        if (timeLeft <= 0) {
            sounds().PlayUISound(Sound::TimeUp);
            PUFGmiss = 0;
            timedOut = true;
            break;
        }
        timeLeft -= timerStep();
        page.showTime(timeLeft);
        co_await endOfFrame();
    }
    roundRunning = false;
    // Locks picks out during the pause before the next picture and while the loss is shown;
    // playRound unlocks them again once the new keys are up.
    values.IgnoreInput = true;
}

void TileGame::PUFGClickTile(int key) {
    // The exchange stands last, so a click that an earlier test refuses does not use up its key.
    // Once marked, a key is spent for the round, and pressing a wrong one again costs no second
    // miss.
    if (!roundRunning || values.IgnoreInput || !isPick(key) || std::exchange(dealt.PUFGPressRecord[key], true)) return;
    // A key is right if its piece is still on the missing list, and finding it takes it off. With
    // pieces 7 and 12 missing, the key for 12 leaves only 7, and showBoard then draws 12 in its
    // place.
    const bool found = std::erase(dealt.PUGFMissing, dealt.PUFGKeyToPiece[key]) > 0;
    page.showPickButton(key, false);
    page.setPickSprite(key, found ? rightPickSprite : wrongPickSprite);
    sounds().PlayUISound(found ? Sound::RightPick : Sound::WrongPick);
    if (found) {
        showBoard();
        sparkles().playAt(*PUFGButtons[key]);
    } else {
        // playRound goes through all six keys even after the misses are used up, so several wrong
        // picks can land in one frame. Without the limit the count could drop to -1 and slip past
        // the test for zero.
        PUFGmiss = std::max(PUFGmiss - 1, 0);
        showMisses();
    }
}

void TileGame::winRound() {
    ++roundsWon;
    ++save().FreshComplete;
    // Worked out afresh from the rounds won, so it replaces the earlier value instead of adding to
    // it: three rounds give 3 x 0.07 = 0.21.
    setFreshness(static_cast<float>(roundsWon) * freshnessPerRound);
    page.showResult("");
}

Routine TileGame::showLoss() const {
    for (int key = 0; key < pickCount; ++key) {
        page.setPickSprite(key, Pages::noSprite);
        page.showPickButton(key, false);
    }
    showMisses();
    page.showResult(timedOut ? texts().FindText("timeup") : "");
    co_await seconds(timedOut ? timeUpSeconds : missedSeconds);
}

void TileGame::grantRewards() const {
    // This count is kept in the save and goes on from game to game, while roundsWon starts again
    // at zero in prepare.
    rewards().grantFrom(save().FreshComplete,
                        {{10, "FreshGame1"}, {20, "FreshGame2"}, {50, "FreshGame3"}, {100, "FreshGame4"}});
    rewards().grantFrom(roundsWon, {{4, "PUFGSession1"}, {5, "PUFGSession2"}, {6, "PUFGSession3"}});
}

void TileGame::PUFGFIllMap(std::string picture, int piecesToHide) {
    dealt = drawTileRound(std::move(picture), piecesToHide, chance());
    showBoard();
}

void TileGame::PUFGFillKeys() const {
    for (int key = 0; key < pickCount; ++key) {
        page.setPickSprite(key, dealt.spriteOf(dealt.PUFGKeyToPiece[key]));
        page.showPickButton(key, true);
    }
}

void TileGame::showBoard() const {
    for (int piece = 0; piece < pieceCount; ++piece)
        PUFGSpriteList[piece]->setSprite(dealt.isMissing(piece) ? std::string(Pages::noSprite) : dealt.spriteOf(piece));
}

void TileGame::showMisses() const {
    page.setText("misstext", texts().FindText("misstext", "%value", PUFGmiss));
}
