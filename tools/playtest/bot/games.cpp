/*
 * Plays the prep game and the freshness games by reading their state and pressing what they wait
 * for. playPrepGame and playFreshnessGame repeat one move at a time until the game has gone, and a
 * move that finds nothing to do leaves the frame to keepAt. makeFreshnessMove answers dialogues
 * and the start button first and then goes by the type of the game in play. Catching is the
 * exception: a Catcher stays in its own loop until the catching ends, as it has to follow the
 * falling food from frame to frame.
 */
#include "playtest/bot/games.h"

#include "core/maingame.h"
#include "delivery/freshness/card_game.h"
#include "delivery/freshness/catch_game.h"
#include "delivery/freshness/counter.h"
#include "delivery/freshness/food_pickup.h"
#include "delivery/freshness/freshv2itemdrop.h"
#include "delivery/freshness/tile_game.h"
#include "delivery/freshness/v3flip.h"
#include "delivery/prep/prep_game.h"
#include "engine/scene/game_time.h"
#include "interface/focus/focus_group.h"
#include "playtest/bot/bot.h"
#include "playtest/screen.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int longestGame = 120 * framesPerSecond;
// The tiles have no last round, so without a pause for looking the freshness would be one that no person gets.
constexpr int framesToFindPiece = 80;
// A dish worth this much is better than what another card is likely to bring.
constexpr float goodDish = 0.35F;

constexpr int steeringFinger = 2000;
constexpr float bagStep = CatchGame::bagSpeed / framesPerSecond;
// Two steps inside the true reach, since steering stops when the bag is within one step of its
// goal.
constexpr float safeReach = freshv2itemdrop::bagReach - 2 * bagStep;
// From when food appears until it is past the bag.
constexpr int framesInTheAir = 149;

void pick(Bot& bot, const std::string& page, int number) {
    bot.use(pickActions.at(number), page, "button" + std::to_string(number));
}

void playTile(Bot& bot, const TileGame& tiles) {
    // Looks for up to 80 frames but stops as soon as no pick is awaited, which is why that is
    // asked again below.
    for (int frame = 0; frame < framesToFindPiece && tiles.awaitsPick(); ++frame) bot.step();
    if (!tiles.awaitsPick()) return;
    for (int key = 0; key < pickCount; ++key)
        if (tiles.round().isMissing(tiles.round().PUFGKeyToPiece[key])) return pick(bot, "FoodPuzzleParents", key);
}

void playCard(Bot& bot, const CardGame& cards) {
    if (cards.awaitsVerdict()) {
        // With turns left, a meter of 0.4 is kept and one of 0.3 is passed; on the last turn
        // whatever came is kept.
        const bool keeps = cards.turnsLeft() == 0 || orderAtCounter().FreshnessMeter >= goodDish;
        return bot.use(keeps ? Action::Confirm : Action::Cancel, "FreshnessV3", keeps ? "keepv3" : "passv3");
    }
    if (!cards.awaitsCard()) return;
    const Object& card = (*std::ranges::find(cards.cards(), false, &v3flip::hasbeenflip))->object();
    // The focus has to be in the card's row first, since choose then moves only to the right. By
    // touch the card is tapped directly and the row doesn't matter.
    const bool isInOtherRow = focus("FlipCards").selected()->object().position().y != card.position().y;
    if (isInOtherRow && !bot.usesTouch()) return bot.player().press(Action::Down);
    bot.choose("FlipCards", card.name(), Action::Right);
}

// Goes for the food in the order in which it falls, and gives up what is out of reach.
class Catcher {
public:
    Catcher(Bot& bot, const CatchGame& catching) : bot(bot), catching(catching) {}

    void play() {
        for (; catching.isPlaying(); ++frame) {
            lookUp();
            const float away = bestPlace() - catching.bagX();
            steer(std::abs(away) < bagStep ? 0 : away);
            bot.step();
        }
        steer(0);
    }

private:
    struct Falling {
        const freshv2itemdrop* item;
        // In terms of Catcher's own frame count: food first seen at frame 10 gets 159.
        int lastFrame;

        float x() const { return item->object().localPosition().x; }
    };

    void lookUp() {
        std::erase_if(falling, [](const Falling& food) { return !food.item->isComing(); });
        for (const freshv2itemdrop* item : catching.items()) {
            const auto isIt = [item](const Falling& food) { return food.item == item; };
            if (item->isComing() && std::none_of(falling.begin(), falling.end(), isIt))
                falling.push_back({item, frame + framesInTheAir});
        }
    }

    // Under the first that can still be caught, on the side towards the one after it.
    float bestPlace() const {
        // Food counts as reachable if the way beyond the bag's reach is shorter than the bag can
        // go in the frames left: with steps of 4 and 20 frames, less than 80.
        const auto first = std::find_if(falling.begin(), falling.end(), [this](const Falling& food) {
            const float way = std::abs(food.x() - catching.bagX()) - freshv2itemdrop::bagReach;
            return way < bagStep * static_cast<float>(food.lastFrame - frame);
        });
        if (first == falling.end()) return 0;
        const float next = first + 1 == falling.end() ? 0 : first[1].x();
        // Leans towards the next food without losing the first: with the first at 100, the next at
        // 200 and a safe reach of 30, the bag goes to 130. With no next one it leans towards 0.
        return std::clamp(next, first->x() - safeReach, first->x() + safeReach);
    }

    // A way of 0 holds neither direction. By touch one finger serves both arrows, so the two are
    // never pressed together.
    void steer(float way) {
        Player& player = bot.player();
        if (!bot.usesTouch()) {
            player.hold(Action::Left, way < 0);
            player.hold(Action::Right, way > 0);
        } else if (way == 0) {
            player.lift(steeringFinger);
        } else {
            player.touch(steeringFinger, pixelOf("FreshnessV2", way < 0 ? "scrollleft" : "scrollright").value());
        }
    }

    Bot& bot;
    const CatchGame& catching;
    std::deque<Falling> falling;
    int frame = 0;
};

void makeFreshnessMove(Bot& bot) {
    if (game().dialoguelargevisible) return bot.answer();
    if (game().TextDialogueOpen) return bot.readOn();
    const FreshnessGame* current = foodPickup().gameInPlay();
    if (!current) return;
    if (current->awaitsStart()) return bot.use(Action::Confirm, std::string(current->pageName()), "startpufg");

    if (const auto* tiles = dynamic_cast<const TileGame*>(current)) playTile(bot, *tiles);
    if (const auto* catching = dynamic_cast<const CatchGame*>(current)) Catcher(bot, *catching).play();
    if (const auto* cards = dynamic_cast<const CardGame*>(current)) playCard(bot, *cards);
}

void makePrepMove(Bot& bot) {
    const PrepGame& prep = prepGame();
    if (prep.offersSkip())
        bot.use(Action::Confirm, "PrepGame", "skipbutton");
    else if (prep.awaitsStart())
        bot.use(Action::Confirm, "PrepGame", "startpufg");
    else if (prep.awaitsPick())
        pick(bot, "PrepGame", prep.round().prepwidgettarget);
}

} // namespace

void playPrepGame(Bot& bot) {
    const auto isOver = [] { return values.GameState != gamestate::prepgame; };
    bot.keepAt(
        "the end of the prep game", isOver, [&] { makePrepMove(bot); }, longestGame);
}

void playFreshnessGame(Bot& bot) {
    const auto isOver = [] { return !game().freshskipcoropen && !game().pufgrunning; };
    bot.keepAt(
        "the end of the freshness game", isOver, [&] { makeFreshnessMove(bot); }, longestGame);
}
