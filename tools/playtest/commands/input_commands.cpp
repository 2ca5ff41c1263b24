/*
 * Plays the part of the keyboard, mouse, fingers and pad for a script. Keys and pad buttons share
 * pressOrHold, which is given a setter and decides between one change and a whole press. The
 * setters throw on an unknown name, so a bad one fails at its first use.
 */
#include "engine/ui/utf8.h"
#include "playtest/commands/commands.h"
#include "playtest/screen.h"

namespace {

// "down" and "up" only send the change; without either, it is down for a frame and then up for a frame.
void pressOrHold(const Call& call, const std::function<void(bool)>& set) {
    // "key Z down" calls the setter once and returns without a step, so the key is still held when
    // the next command begins.
    if (call.arguments.take("down")) return set(true);
    if (call.arguments.take("up")) return set(false);
    // Comes before the first change, so that if it throws, nothing has been pressed.
    call.arguments.finish();
    for (const bool down : {true, false}) {
        set(down);
        // The step stands inside the loop to give the press a frame of its own. With one step
        // after the loop, the game would get both changes in the same frame.
        call.test.step();
    }
}

void frames(const Call& call) {
    call.test.step(call.arguments.count());
}

void key(const Call& call) {
    const std::string name = call.arguments.word();
    pressOrHold(call, [&](bool down) {
        if (!sendNamedKey(name, down)) throw Failure("unknown key: " + name);
    });
}

void type(const Call& call) {
    call.test.player().type(call.arguments.rest());
    call.test.step();
}

// As a keyboard types: each character's key goes down with its text, and up again, a frame each. Whatever the keys
// are bound to sees them too.
void typeKeys(const Call& call) {
    const std::string text = call.arguments.rest();
    for (const std::string_view character : splitCharacters(text)) {
        // Only the key's name is replaced; the text sent below is still " ".
        const std::string name = character == " " ? "Space" : std::string(character);
        // Found out one character at a time: if the third has no key, the first two have been
        // typed by then.
        if (!sendNamedKey(name, true)) throw Failure("no key types " + name);
        call.test.player().type(character);
        call.test.step();
        sendNamedKey(name, false);
        call.test.step();
    }
}

// "X Y" or "PAGE CHILD"
Vec2 place(Arguments& arguments) {
    if (arguments.nextIsNumber()) return arguments.point();
    const std::string page = arguments.word();
    return shownPixelOf(page, arguments.word());
}

void click(const Call& call) {
    call.test.player().click(place(call.arguments));
}

void doubleClick(const Call& call) {
    // Worked out once, so the second click goes to the same pixel even if the first has moved or
    // closed the button.
    const Vec2 pixel = place(call.arguments);
    call.test.player().click(pixel);
    call.test.player().click(pixel);
}

void touch(const Call& call) {
    const int finger = call.arguments.count();
    // Lifting needs no place, so "touch 1 up" ends here, before one is read.
    if (call.arguments.take("up")) return call.test.player().lift(finger);
    call.test.player().touch(finger, place(call.arguments));
}

PadMake makeNamed(const std::string& name) {
    if (name == "xbox") return PadMake::Xbox;
    if (name == "playstation") return PadMake::PlayStation;
    if (name == "switch") return PadMake::Switch;
    throw Failure("unknown kind of pad: " + name);
}

void pad(const Call& call) {
    Player& player = call.test.player();
    const std::string word = call.arguments.word();
    if (word == "attach" || word == "detach") {
        // The make is read for "attach" alone, and an unknown one throws before attachPad is
        // called.
        word == "attach" ? player.attachPad(makeNamed(call.arguments.word())) : player.detachPad();
        call.test.step();
    } else if (word == "axis") {
        const std::string axis = call.arguments.word();
        if (!player.pad().setAxis(axis, call.arguments.number())) throw Failure("unknown axis: " + axis);
    } else {
        // Other words are taken for a button's name, so a button can't be called "attach",
        // "detach" or "axis".
        pressOrHold(call, [&](bool down) {
            if (!player.pad().setButton(word, down)) throw Failure("unknown pad button: " + word);
        });
    }
}

} // namespace

void addInputCommands(CommandTable& table) {
    // Inserting into a std::map leaves an entry that is already there, so a name used by two
    // families keeps the handler that was added first.
    table.insert({{"frames", frames},
                  {"key", key},
                  {"type", type},
                  {"type-keys", typeKeys},
                  {"click", click},
                  {"double-click", doubleClick},
                  {"touch", touch},
                  {"pad", pad}});
}
