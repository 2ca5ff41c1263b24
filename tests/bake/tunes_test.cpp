// Reads the game's real tunes for what can't be measured in their clips: how they are put together.
#include "bake/audio/tune.h"
#include "bake/source_files.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace bake::audio;

enum class Role { Melody, Harmony, Bass, Drums };

// Told from the way a note is written: a pitch, a part of the chord, a step of its scale, or a hit.
Role roleOf(const WrittenNote& note) {
    const char first = note.name.front();
    if (first == 'x') return Role::Drums;
    if (first == '*') return Role::Harmony;
    return first >= 'a' && first <= 'g' ? Role::Melody : Role::Bass;
}

bool hasFullBand(const Section& section, const Patterns& patterns) {
    std::set<Role> roles;
    for (const auto& [name, line] : section.lines) {
        Phrase phrase(0, &patterns);
        for (const Statement& statement : line.statements) phrase.append(statement);
        if (!phrase.notes.empty()) roles.insert(roleOf(phrase.notes.front()));
    }
    return roles == std::set{Role::Melody, Role::Harmony, Role::Bass, Role::Drums};
}

TEST(Tunes, EachLoopsThroughTwoOrMoreSectionsWithMelodyHarmonyBassAndDrums) {
    const std::filesystem::path audio = DEDEZODA_CONTENT "/audio";
    const Instruments instruments = readInstrumentsBelow(audio);

    const auto files = bake::filesBelow(audio, ".tune");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        const Tune tune(readBlocks(file), instruments);
        std::set<std::string> full;
        for (const std::string& name : tune.loop.value().notes)
            if (hasFullBand(tune.sections.at(name), tune.patterns)) full.insert(name);
        EXPECT_GE(full.size(), 2) << file;
    }
}

} // namespace
