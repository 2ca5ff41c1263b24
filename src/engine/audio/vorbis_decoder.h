// Reads a compressed clip's samples from its file in order, a little at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct OggVorbis_File;

class VorbisDecoder {
public:
    // Empty when there is no such file. Throws AssetError when it is damaged or not of the clips' rate and channels.
    static std::optional<VorbisDecoder> open(const std::string& path);
    // In samples, a sample being one value for each channel.
    int length() const { return samples; }
    // Fills the values with left and right in turn, from where the last read ended. Fewer only at the end of the clip.
    std::size_t read(std::span<std::int16_t> values);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    VorbisDecoder(std::unique_ptr<OggVorbis_File, Closer> opened, int length);

    std::unique_ptr<OggVorbis_File, Closer> file;
    int samples;
};
