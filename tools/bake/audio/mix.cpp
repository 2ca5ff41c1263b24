#include "bake/audio/mix.h"

#include <algorithm>

namespace bake::audio {

namespace {

constexpr int echoRepeats = 4;
// Keeps dying tails clear of the tiniest numbers, which processors are very slow at.
constexpr float floorNoise = 1e-12F;

void addScaled(Samples& to, std::size_t start, const Samples& from, float gain) {
    if (gain == 0) return;
    const std::size_t count = std::min(from.size(), to.size() - start);
    for (std::size_t i = 0; i < count; ++i) to[start + i] += from[i] * gain;
}

// One way for sound to go round the room: a delay that swallows a little, and the treble most.
class Reflection {
public:
    Reflection(int samples, float roomSeconds)
        : line(samples), kept(fromDecibels(-60 * samples / sampleRate / roomSeconds)) {}

    float hear() { return dulled += 0.55F * (line[at] * kept - dulled); }
    void send(float value) {
        line[at] = value;
        if (++at == line.size()) at = 0;
    }

private:
    Samples line;
    std::size_t at = 0;
    float kept;
    float dulled = 0;
};

// Smears each click into many without colouring the sound.
void diffuse(Samples& samples, std::size_t delay) {
    constexpr float share = 0.6F;
    Samples line(delay);
    std::size_t at = 0;
    for (float& value : samples) {
        const float delayed = line[at];
        line[at] = value + delayed * share + floorNoise;
        value = delayed - line[at] * share;
        if (++at == delay) at = 0;
    }
}

} // namespace

void Mix::add(const Samples& note, double atSeconds, const Placement& placement) {
    const std::size_t start = samplesIn(atSeconds);
    lengthen(start + note.size());
    const float angle = (std::clamp(placement.pan, -1.0F, 1.0F) + 1) * pi / 4;
    addScaled(out[0], start, note, placement.gain * std::cos(angle));
    addScaled(out[1], start, note, placement.gain * std::sin(angle));
    addScaled(toRoom, start, note, placement.gain * placement.room);
    addScaled(toEcho, start, note, placement.gain * placement.echo);
}

Stereo Mix::finish(float roomSeconds, float echoSeconds) && {
    lengthen(toRoom.size() + samplesIn(roomSeconds + echoSeconds * echoRepeats));
    if (echoSeconds > 0) addEcho(echoSeconds);
    addRoom(roomSeconds);
    return std::move(out);
}

void Mix::lengthen(std::size_t samples) {
    if (samples <= toRoom.size()) return;
    for (Samples* each : {&out[0], &out[1], &toRoom, &toEcho}) each->resize(samples);
}

// The repeats come from the left and the right in turn, duller than the note itself.
void Mix::addEcho(float seconds) {
    constexpr float feedback = 0.42F;
    float dulled = 0;
    for (float& value : toEcho) value = dulled += 0.3F * (value + floorNoise - dulled);
    for (int repeat = 0; repeat < echoRepeats; ++repeat)
        addScaled(out[repeat % 2], samplesIn(seconds * (repeat + 1)), toEcho, std::pow(feedback, repeat));
}

// Eight reflections of unrelated lengths, each feeding all the others.
void Mix::addRoom(float seconds) {
    constexpr std::array lengths = {887, 1109, 1361, 1583, 1867, 2153, 2459, 2851};
    constexpr float wetness = 0.35F;

    for (const int delay : {142, 379, 557}) diffuse(toRoom, delay);
    std::vector<Reflection> reflections;
    for (const int length : lengths) reflections.emplace_back(length, seconds);

    LowCut rumbleCut(180);
    std::array<float, lengths.size()> heard{};
    for (std::size_t i = 0; i < toRoom.size(); ++i) {
        float sum = 0;
        for (std::size_t r = 0; r < heard.size(); ++r) sum += heard[r] = reflections[r].hear();
        const float shared = rumbleCut(toRoom[i]) + floorNoise - sum * 2 / heard.size();
        for (std::size_t r = 0; r < heard.size(); ++r) reflections[r].send(heard[(r + 1) % heard.size()] + shared);
        out[0][i] += (heard[0] - heard[2] + heard[5] - heard[7]) * wetness;
        out[1][i] += (heard[1] - heard[3] + heard[4] - heard[6]) * wetness;
    }
}

} // namespace bake::audio
