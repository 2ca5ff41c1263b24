#include "engine/audio/audio_clip.h"

#include "engine/platform/asset_error.h"

#include <bit>
#include <fstream>

static_assert(std::endian::native == std::endian::little, "samples go between files and memory as they are");

namespace {

std::string headerFor(std::uint32_t dataBytes) {
    constexpr int formatBytes = 16;
    constexpr int uncompressed = 1;
    constexpr int bitsPerValue = 16;

    std::string header;
    const auto put = [&](std::uint32_t number, int bytes) { header.append(reinterpret_cast<char*>(&number), bytes); };
    header += "RIFF";
    put(dataBytes + AudioClip::headerBytes - 8, 4);
    header += "WAVEfmt ";
    put(formatBytes, 4);
    put(uncompressed, 2);
    put(AudioClip::channels, 2);
    put(AudioClip::sampleRate, 4);
    put(AudioClip::sampleRate * AudioClip::bytesPerSample, 4);
    put(AudioClip::bytesPerSample, 2);
    put(bitsPerValue, 2);
    header += "data";
    put(dataBytes, 4);
    return header;
}

} // namespace

std::optional<AudioClip> AudioClip::open(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;

    const auto length = static_cast<int>((static_cast<std::int64_t>(file.tellg()) - headerBytes) / bytesPerSample);
    std::string header(headerBytes, '\0');
    file.seekg(0).read(header.data(), headerBytes);
    if (length <= 0 || header != headerFor(length * bytesPerSample)) throw AssetError("damaged sound file " + path);
    return AudioClip{path, length};
}

std::string AudioClip::encode(std::span<const std::int16_t> values) {
    return headerFor(values.size_bytes()).append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
}
