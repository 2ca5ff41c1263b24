/*
 * Renders every effect and tune below the content folder and passes each clip, with its name, to a
 * callback. The instruments are read once and shared by all clips. Baking supplies a callback that
 * compresses a clip and writes it at once, so the uncompressed clips needn't be held together.
 */
#include "bake/audio/bake_audio.h"

#include "bake/audio/effect.h"
#include "bake/audio/performance.h"
#include "bake/audio/vorbis_encoder.h"
#include "bake/content_error.h"
#include "bake/source_files.h"
#include "engine/platform/parsing.h"

#include <set>

namespace bake {

namespace fs = std::filesystem;
using namespace audio;

namespace {

// Serves all files of one run, so `names` catches a number used twice even in different files. It
// keeps only a reference to the callback, which must outlive it.
class ClipMaker {
public:
    ClipMaker(const fs::path& content, const ClipTaker& taker)
        : instruments(readInstrumentsBelow(content)), take(taker) {}

    void makeEffects(const fs::path& file) {
        for (const Block& block : readBlocks(file)) {
            if (block.head.word(0) != "sound") block.head.fail("expected \"sound\"");
            hand("sounds", block.head, renderEffect(block, instruments));
        }
    }

    void makeTune(const fs::path& file) {
        const Tune tune(readBlocks(file), instruments);
        if (!tune.loop) throw ContentError(sourceName(file), 1, "a tune needs a loop");
        const Recording recording = perform(tune);
        hand("music", *tune.loop, recording.loop);
        if (tune.intro) hand("music", *tune.intro, recording.intro);
    }

private:
    // The statement's second word is the clip's number.
    void hand(const std::string& folder, const Statement& named, const Stereo& sound) {
        const std::optional<unsigned> number = parseNumber<unsigned>(named.word(1));
        if (!number) named.fail("a clip is named by a whole number");
        const std::string name = folder + '/' + std::to_string(*number);
        // The folder is part of the name, so a sound and a tune may share a number.
        if (!names.insert(name).second) named.fail("the number " + named.word(1) + " is taken");
        take(name, sound);
    }

    const Instruments instruments;
    const ClipTaker& take;
    std::set<std::string> names;
};

} // namespace

void makeClips(const fs::path& content, const ClipTaker& take) {
    ClipMaker maker(content, take);
    for (const fs::path& file : filesBelow(content, ".sounds")) maker.makeEffects(file);
    for (const fs::path& file : filesBelow(content, ".tune")) maker.makeTune(file);
}

void bakeAudio(const fs::path& content, const fs::path& assets) {
    const fs::path clips = assets / "audio";
    // Clears the old clips first, or those whose source is gone would stay among the assets.
    fs::remove_all(clips);
    makeClips(content, [&](const std::string& name, const Stereo& sound) {
        writeAsset(clips / (name + AudioClip::fileExtension), encodeVorbis(sound, name));
    });
}

} // namespace bake
