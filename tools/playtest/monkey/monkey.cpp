/*
 * Plays at random from one seeded generator. Each call of play draws a mood, which fixes the mix
 * of moves and the longest pause, then takes move and pause in turn until its frames are used up,
 * and lets go of everything. The monkey's own frames pass through step, which counts and checks
 * them and runs the releases that have come due. Moves that press something go through holdFor,
 * which queues the release by frame number, so that several holds can overlap.
 */
#include "playtest/monkey/monkey.h"

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/recovery.h"
#include "playtest/monkey/checks.h"
#include "playtest/screen.h"

#include <fmt/core.h>

namespace {

struct NamedKey {
    Key key;
    const char* name;
};

// Those that go ahead come more often, or it would never get far into a page.
constexpr NamedKey keys[] = {{Key::Z, "Z"},           {Key::Z, "Z"},           {Key::Z, "Z"},
                             {Key::Return, "Return"}, {Key::X, "X"},           {Key::C, "C"},
                             {Key::V, "V"},           {Key::Escape, "Escape"}, {Key::Backspace, "Backspace"},
                             {Key::Left, "Left"},     {Key::Right, "Right"},   {Key::Up, "Up"},
                             {Key::Down, "Down"},     {Key::Down, "Down"}};
constexpr NamedKey walkingKeys[] = {{Key::Left, "Left"}, {Key::Right, "Right"}, {Key::Up, "Up"}, {Key::Down, "Down"}};
// Takes Tab for the last value of Key, as the next line takes StickDown for the last PadControl.
// Values placed after them would be missed by the draws.
constexpr int keyCount = static_cast<int>(Key::Tab) + 1;
constexpr int padControlCount = static_cast<int>(PadControl::StickDown) + 1;
constexpr int fingerCount = 4;

// Plain words stand beside quotes and a backslash, signs with a meaning in formats, characters of
// two, three and four bytes in UTF-8, bytes that aren't valid UTF-8, control characters and a text
// of great length.
constexpr const char* typedTexts[] = {"a",
                                      " ",
                                      "Oak Lane",
                                      "\"\\",
                                      "%value",
                                      "[b]",
                                      "{}",
                                      "Ünïcödé",
                                      "町",
                                      "🍕",
                                      "\xff\xc3",
                                      "\n\t",
                                      "a name far too long for any field there is"};
constexpr PixelSize screens[] = {{1280, 720},  {640, 360},  {1920, 1080}, {1024, 768},
                                 {2560, 1080}, {720, 1280}, {853, 481}};
constexpr int pauses[] = {1, 3, 8, 20, 45};
constexpr int framesPerDraw = 1500;

} // namespace

Monkey::Monkey(Playtest& playtest, std::uint64_t seed) : test(playtest), player(playtest.player()), random(seed) {}

void Monkey::play(int frames) {
    drawMood();
    // `end` is a member so that step can stop there, even from within a move. The count runs on
    // between calls: after 300 frames, play(200) ends at 500.
    for (end = played + frames; played < end;) {
        (this->*random.pick(moves))();
        step(random.range(0, longestPause + 1));
    }
    letGo();
}

// Every finger that lifts may click, and the game takes one click in a frame.
void Monkey::letGo() {
    // Dropped and not run, as releaseAll lets go of everything. One left in the queue would let go
    // of something pressed in a later call.
    releases.clear();
    player.releaseAll();
    // Ten frames, stepped on the playtest directly: they don't count as played and aren't checked.
    test.step(2 * (fingerCount + 1));
}

void Monkey::drawMood() {
    struct Liking {
        Move move;
        int weight;
    };
    const Liking likings[] = {{&Monkey::pressKey, 200}, {&Monkey::pressPad, 200},   {&Monkey::walk, 40},
                              {&Monkey::point, 200},    {&Monkey::doubleClick, 40}, {&Monkey::drag, 30},
                              {&Monkey::touch, 80},     {&Monkey::turnWheel, 4},    {&Monkey::type, 8},
                              {&Monkey::plugOrPull, 8}, {&Monkey::resize, 2},       {&Monkey::quitAndContinue, 1}};
    // Idling is always in the list, so there is something to pick even if every liking is left
    // out.
    moves = {&Monkey::idle};
    // A mood leaves out each kind of move one time in three; the others go in as often as their
    // weight. If only pressKey and walk stay, the list has 1 + 200 + 40 = 241 entries, and 40 of
    // them are walk.
    for (const auto& [move, weight] : likings)
        if (!oneIn(3)) moves.insert(moves.end(), weight, move);
    longestPause = random.pick(pauses);
}

void Monkey::step(int frames) {
    // Stops at `end` however many frames were asked for, so a long pause can't overrun the spell.
    for (; frames > 0 && played < end; --frames) {
        test.step();
        ++played;
        if (oneIn(framesPerDraw)) test.draw();
        // Checked before the releases below, which reach the game in the next frame. A key pressed
        // at frame 100 for 5 frames is let go once `played` is 105.
        expectSoundFrame();
        while (!releases.empty() && releases.begin()->first <= played) releases.extract(releases.begin()).mapped()();
    }
}

int Monkey::holdingTime() {
    // One hold in eight may last up to 150 frames, the others are taps. A tap may be of zero
    // frames.
    return oneIn(8) ? random.range(5, 150) : random.range(0, 5);
}

void Monkey::holdFor(int frames, const std::string& what, const std::function<void(bool)>& set) {
    // Noted before the press, so that the move is on record if the press itself brings the game
    // down.
    onMove(fmt::format("{} for {}", what, frames));
    set(true);
    // Down and up with no frame between them.
    if (frames == 0) return set(false);
    // Copies the setter, because the reference is gone by the time the release runs. For the same
    // reason the setters capture their key, pixel or finger by value.
    releases.emplace(played + frames, [set] { set(false); });
}

Vec2 Monkey::anyPixel() {
    const PixelSize screen = engine().window().size();
    return {static_cast<float>(random.range(0, screen.width)), static_cast<float>(random.range(0, screen.height))};
}

Vec2 Monkey::target() {
    // One aim in six ignores the buttons, so that bare places are hit as well. The same happens
    // when no button can be reached.
    const std::vector<ReachableButton> buttons = oneIn(6) ? std::vector<ReachableButton>() : reachableButtons();
    if (buttons.empty()) return anyPixel();
    const ReachableButton& button = random.pick(buttons);
    onMove(fmt::format("aims at {} {}", button.page, button.name));
    return button.pixel;
}

void Monkey::pressKey() {
    const NamedKey pressed =
        oneIn(20) ? NamedKey{static_cast<Key>(random.range(0, keyCount)), "(any)"} : random.pick(keys);
    holdFor(holdingTime(), fmt::format("key {}", pressed.name),
            [this, pressed](bool down) { player.hold(pressed.key, down); });
}

void Monkey::pressPad() {
    if (!player.hasPad()) return;
    // One press in four is FaceBottom; the rest are drawn from all the controls.
    const int control = oneIn(4) ? static_cast<int>(PadControl::FaceBottom) : random.range(0, padControlCount);
    holdFor(holdingTime(), fmt::format("pad control {}", control),
            [this, control](bool down) { player.hold(static_cast<PadControl>(control), down); });
}

void Monkey::walk() {
    const NamedKey& way = random.pick(walkingKeys);
    // Held far longer than a tap, to carry the courier some way.
    holdFor(random.range(10, 120), fmt::format("key {}", way.name),
            [this, way](bool down) { player.hold(way.key, down); });
}

void Monkey::point() {
    if (player.usesTouch()) return touch();
    const Vec2 pixel = target();
    holdFor(holdingTime(), "mouse", [this, pixel](bool down) { player.holdMouse(pixel, down); });
}

// The second click lands on whatever the first has put there.
void Monkey::doubleClick() {
    const Vec2 pixel = target();
    onMove("double click");
    // Ends on a release even when the spell runs out halfway: step then does nothing, but the loop
    // still goes through all four changes.
    for (const bool down : {true, false, true, false}) {
        if (!player.usesTouch())
            player.holdMouse(pixel, down);
        else
            down ? player.touch(0, pixel) : player.lift(0);
        step(random.range(1, 4));
    }
}

void Monkey::drag() {
    const Vec2 pixel = target();
    onMove("drag");
    // Queues no release, so the finger or the mouse button stays as it is until another move or
    // letGo changes it. Several drags in a row can therefore pull a held pointer from one target
    // to the next.
    player.usesTouch() ? player.touch(random.range(0, fingerCount), pixel) : player.holdMouse(pixel, oneIn(2));
}

// Computers have touch screens too.
void Monkey::touch() {
    const Vec2 pixel = target();
    // Drawn anew each time, so a second finger can come down while the first is still held.
    const int finger = random.range(0, fingerCount);
    holdFor(holdingTime(), fmt::format("finger {}", finger),
            [this, pixel, finger](bool down) { down ? player.touch(finger, pixel) : player.lift(finger); });
}

void Monkey::turnWheel() {
    onMove("wheel");
    player.turnWheel(random.range(-5.0F, 5.0F));
}

void Monkey::type() {
    onMove("text");
    player.type(random.pick(typedTexts));
}

void Monkey::plugOrPull() {
    onMove(player.hasPad() ? "pad detach" : "pad attach");
    player.hasPad() ? player.detachPad() : player.attachPad(static_cast<PadMake>(random.range(0, 3)));
}

void Monkey::resize() {
    const PixelSize size = random.pick(screens);
    onMove(fmt::format("resize {}x{}", size.width, size.height));
    // Holds begun earlier keep the pixel they were given, which may now lie off the screen.
    player.resize(size);
}

void Monkey::idle() {
    step(random.range(1, 300));
}

void Monkey::quitAndContinue() {
    onMove("save, quit and continue");
    // Comes before the bot, so that no held key or queued release disturbs what it does. The
    // frames it then takes aren't counted as the monkey's.
    letGo();
    Bot bot(test);
    returnToTitle(bot);
    resumeAnyGame(bot);
}
