/*
 * Builds a tune from its blocks in a single pass, in the order they are written. A part must
 * therefore stand before the sections that play it, a section before those modelled on it, and the
 * beats of a bar before any chords, whose positions are worked out on reading. Each reader takes
 * the options it knows off a statement, and finish() then refuses what is left, so it has to come
 * last.
 */
#include "bake/audio/tune.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bake::audio {

namespace {

// The part passed in supplies the defaults, so options replace its values, except for the level,
// which adds up: a part at -3 on a line at -2 plays at -5.
Part withOptions(Part part, Statement& line) {
    part.level += line.takeLevel();
    part.pan = line.take("pan", part.pan);
    part.room = line.take("room", part.room);
    part.echo = line.take("echo", part.echo);
    part.steps = line.takePositive("steps", part.steps);
    part.shift = line.take("shift", part.shift);
    part.gate = line.takePositive("gate", part.gate);
    part.strum = std::abs(line.take("strum", part.strum));
    if (const std::string low = line.take("low", ""); !low.empty()) part.low = pitchOf(low, line);
    return part;
}

// The heading's second word is the name.
template <class Map>
void define(Map& named, const Statement& head, typename Map::mapped_type value) {
    if (!named.emplace(head.word(1), std::move(value)).second)
        head.fail("there is a " + head.word(0) + " \"" + head.word(1) + "\" already");
}

std::vector<Statement> linesOfPattern(const Block& block) {
    std::vector<Statement> lines{block.head};
    for (const Statement& line : block.body) {
        // Lines below the heading may hold notes only; words and options are refused.
        line.finish(0);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

// Searches from the back for the last change that has begun; the slack absorbs rounding in beats
// such as 4 / 3. The first change lies at beat 0 and readSection() refuses a section without
// chords, so any beat from 0 on finds one.
const Chord& Section::chordAt(float beat) const {
    constexpr float slack = 0.001F;
    const auto hasBegun = [&](const Change& change) { return change.beat <= beat + slack; };
    return std::find_if(chords.rbegin(), chords.rend(), hasBegun)->chord;
}

Tune::Tune(std::vector<Block> blocks, const Instruments& instruments) {
    for (Block& block : blocks) {
        Statement& head = block.head;
        const std::string kind = head.word(0);
        if (kind == "tune")
            readSettings(head);
        else if (kind == "part")
            define(parts, head, withOptions({&findInstrument(instruments, head.word(2), head)}, head));
        else if (kind == "pattern")
            define(patterns, head, linesOfPattern(block));
        else if (kind == "section")
            readSection(block);
        else if (kind == "intro" || kind == "loop")
            (kind == "intro" ? intro : loop) = head;
        else
            head.fail("a tune has no \"" + kind + "\"");
        head.finish(kind == "tune" ? 1 : kind == "part" ? 3 : 2);
        if (kind != "pattern" && kind != "section" && !block.body.empty())
            block.body.front().fail("nothing belongs under \"" + kind + "\"");
    }
}

// Swing moves the middle of each pair of steps and leaves its ends in place. With 2 swing steps,
// swing 0.6 and tempo 120, beat 0.5 falls at 0.6 * 60 / 120 = 0.3 seconds instead of 0.25, while
// beat 1 stays at 0.5.
double Tune::secondsAt(double beat) const {
    const double pairs = beat * swingSteps / 2;
    const double within = pairs - std::floor(pairs);
    const double swung = within < 0.5 ? within * 2 * swing : swing + (within - 0.5) * 2 * (1 - swing);
    return (std::floor(pairs) + swung) * 2 / swingSteps * 60 / tempo;
}

void Tune::readSettings(Statement& head) {
    tempo = head.takePositive("tempo", tempo);
    beats = head.takePositive("beats", beats);
    swing = head.takePositive("swing", swing);
    // From 1 on, the second step of a pair would have no time left or run backwards.
    if (swing >= 1) head.fail("\"swing\" must be below 1");
    swingSteps = head.takePositive("swingsteps", swingSteps);
    roomSeconds = head.takePositive("roomtime", roomSeconds);
    echoBeats = head.takePositive("echotime", echoBeats);
    level = head.takeLevel();
}

void Tune::readSection(Block& block) {
    Section section;
    if (const std::string model = block.head.take("like", ""); !model.empty()) {
        if (!sections.contains(model)) block.head.fail("no such section \"" + model + "\"");
        section = sections[model];
    }

    // The first line of a name replaces what the model had, and the later ones go on from it.
    std::set<std::string> written;
    for (Statement& line : block.body) {
        const std::string name = line.word(0);
        const bool isFirst = written.insert(name).second;
        if (name == "chords") {
            if (isFirst) section.bars = 0, section.chords.clear();
            readChords(section, line);
        } else {
            if (!parts.contains(name)) line.fail("no such part \"" + name + "\"");
            // Starts from the tune's part, not from the model's line, so the model's options are
            // dropped too. Later lines of the same name only add statements, and finish() refuses
            // options on them.
            if (isFirst) section.lines[name] = {withOptions(parts[name], line)};
            section.lines[name].statements.push_back(line);
        }
        line.finish(1);
    }
    if (section.chords.empty()) block.head.fail("a section needs chords");
    define(sections, block.head, std::move(section));
}

// The chords of a bar share it evenly.
void Tune::readChords(Section& section, const Statement& line) const {
    // With 4 beats to a bar, two chords in the second bar fall on beats 4 and 6. A closing "|" is
    // allowed, but an empty bar in front of one is not.
    for (auto bar = line.notes.begin(); bar != line.notes.end(); ++section.bars) {
        const auto end = std::find(bar, line.notes.end(), "|");
        if (end == bar) line.fail("a bar needs a chord");
        for (auto name = bar; name != end; ++name)
            section.chords.push_back({section.bars * beats + beats * (name - bar) / (end - bar), Chord(*name, line)});
        bar = end == line.notes.end() ? end : end + 1;
    }
}

} // namespace bake::audio
