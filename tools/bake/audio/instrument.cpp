/*
 * Turns parsed blocks into a table of instruments, each a list of layers in the order written. The
 * folder reader gathers the blocks of all `.instruments` files before handing them over together,
 * so a name used twice is caught across files as well. Each indented line becomes one layer by
 * pulling its options out of the statement, and whatever is left over then fails the statement's
 * final check. Mistakes are thrown from the statement that holds them.
 */
#include "bake/audio/instrument.h"

#include "bake/source_files.h"

namespace bake::audio {

namespace {

const std::map<std::string, Wave> waves = {
    {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},         {"square", Wave::Square},
    {"pluck", Wave::Pluck}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle},
};

// Ties an option's written name to the member it sets, so takeLayer can treat all of them in one
// loop.
struct Option {
    const char* name;
    float Layer::*field;
    bool mayBeNegative = false;
};

constexpr Option options[] = {

    {"at", &Layer::at},
    {"hz", &Layer::hz},
    {"ratio", &Layer::ratio},
    {"bend", &Layer::bend, true},
    {"bendtime", &Layer::bendTime},
    {"slide", &Layer::slide, true},
    {"vibrato", &Layer::vibrato},
    {"vibratorate", &Layer::vibratoRate},
    {"attack", &Layer::attack},
    {"decay", &Layer::decay},
    {"sustain", &Layer::sustain},
    {"release", &Layer::release},
    {"tremolo", &Layer::tremolo},
    {"tremolorate", &Layer::tremoloRate},
    {"fm", &Layer::fm},
    {"index", &Layer::index},
    {"indexdecay", &Layer::indexDecay},
    {"width", &Layer::width},
    {"damping", &Layer::damping},
    {"drive", &Layer::drive},
    {"lowpass", &Layer::lowpass},
    {"bandpass", &Layer::bandpass},
    {"highpass", &Layer::highpass},
    {"q", &Layer::q},
    {"sweep", &Layer::sweep, true},
    {"sweeptime", &Layer::sweepTime},
};

} // namespace

// The wave is looked up before anything is taken, so an empty result leaves the statement as it
// was. A statement without any words throws instead.
std::optional<Layer> takeLayer(Statement& statement) {
    const auto wave = waves.find(statement.word(0));
    if (wave == waves.end()) return std::nullopt;

    Layer layer{.wave = wave->second, .level = statement.takeLevel()};
    for (const auto& [name, field, mayBeNegative] : options) {
        // The field's present value is the fallback, so an option left out keeps its default from
        // Layer.
        layer.*field = statement.take(name, layer.*field);
        if (layer.*field < 0 && !mayBeNegative) statement.fail(std::string("\"") + name + "\" can't be negative");
    }
    return layer;
}

Instruments readInstruments(std::vector<Block> blocks) {
    Instruments instruments;
    for (auto& [head, body] : blocks) {
        if (head.word(0) != "instrument") head.fail("expected \"instrument\"");
        head.finish(2);
        const auto [entry, isNew] = instruments.try_emplace(head.word(1));
        if (!isNew) head.fail("there are two instruments \"" + head.word(1) + "\"");
        for (Statement& line : body) {
            const std::optional<Layer> layer = takeLayer(line);
            if (!layer) line.fail("no such wave \"" + line.word(0) + "\"");
            // This has to follow takeLayer, which removes the options it knows. Before it, every
            // valid option would be refused as unknown.
            line.finish(1);
            entry->second.push_back(*layer);
        }
    }
    return instruments;
}

Instruments readInstrumentsBelow(const std::filesystem::path& folder) {
    std::vector<Block> blocks;
    for (const std::filesystem::path& file : filesBelow(folder, ".instruments"))
        for (Block& block : readBlocks(file)) blocks.push_back(std::move(block));
    return readInstruments(std::move(blocks));
}

// The reference points into the map and lasts as long as that entry. A missing name is reported at
// the asker's line.
const Instrument& findInstrument(const Instruments& instruments, const std::string& name, const Statement& asker) {
    const auto found = instruments.find(name);
    if (found == instruments.end()) asker.fail("no such instrument \"" + name + "\"");
    return found->second;
}

} // namespace bake::audio
