#include "bake/audio/bake_audio.h"

#include "bake/audio/effect.h"
#include "bake/audio/mastering.h"
#include "bake/audio/performance.h"
#include "bake/content_error.h"
#include "bake/source_files.h"
#include "engine/platform/parsing.h"

namespace bake {

namespace fs = std::filesystem;
using namespace audio;

namespace {

// The statement's second word is the clip's number.
void writeClip(const fs::path& folder, const Statement& named, const Stereo& sound) {
    const std::optional<unsigned> number = parseNumber<unsigned>(named.word(1));
    if (!number) named.fail("a clip is named by a whole number");
    const fs::path file = folder / (std::to_string(*number) + ".wav");
    if (fs::exists(file)) named.fail("the number " + named.word(1) + " is taken");
    writeAsset(file, encode(sound));
}

void bakeEffects(const fs::path& file, const Instruments& instruments, const fs::path& folder) {
    for (const Block& block : readBlocks(file)) {
        if (block.head.word(0) != "sound") block.head.fail("expected \"sound\"");
        writeClip(folder, block.head, renderEffect(block, instruments));
    }
}

void bakeTune(const fs::path& file, const Instruments& instruments, const fs::path& folder) {
    const Tune tune(readBlocks(file), instruments);
    if (!tune.loop) throw ContentError(sourceName(file), 1, "a tune needs a loop");
    const Recording recording = perform(tune);
    writeClip(folder, *tune.loop, recording.loop);
    if (tune.intro) writeClip(folder, *tune.intro, recording.intro);
}

} // namespace

void bakeAudio(const fs::path& content, const fs::path& assets) {
    const Instruments instruments = readInstrumentsBelow(content);

    const fs::path clips = assets / "audio";
    fs::remove_all(clips);
    for (const fs::path& file : filesBelow(content, ".sounds")) bakeEffects(file, instruments, clips / "sounds");
    for (const fs::path& file : filesBelow(content, ".tune")) bakeTune(file, instruments, clips / "music");
}

} // namespace bake
