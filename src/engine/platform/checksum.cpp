#include "engine/platform/checksum.h"

#include "engine/platform/files.h"

#include <array>

namespace {

constexpr std::uint32_t reversedPolynomial = 0xedb88320;
constexpr int slices = 8;

// The remainder of each byte, and of each byte followed by one to seven zero bytes, so that eight bytes are taken at a
// time.
constexpr std::array<std::array<std::uint32_t, 256>, slices> remainders = [] {
    std::array<std::array<std::uint32_t, 256>, slices> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = remainder & 1 ? reversedPolynomial ^ remainder >> 1 : remainder >> 1;
        tables[0][byte] = remainder;
    }
    for (int slice = 1; slice < slices; ++slice)
        for (std::size_t byte = 0; byte < 256; ++byte)
            tables[slice][byte] = tables[slice - 1][byte] >> 8 ^ tables[0][tables[slice - 1][byte] & 0xff];
    return tables;
}();

std::uint32_t littleEndianAt(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

void Checksum::add(std::string_view bytes) {
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    for (; left >= slices; left -= slices, next += slices) {
        const std::uint32_t low = state ^ littleEndianAt(next);
        const std::uint32_t high = littleEndianAt(next + 4);
        state = 0;
        for (int byte = 0; byte < 4; ++byte)
            state ^= remainders[7 - byte][low >> 8 * byte & 0xff] ^ remainders[3 - byte][high >> 8 * byte & 0xff];
    }
    for (; left > 0; --left, ++next) state = remainders[0][(state ^ *next) & 0xff] ^ state >> 8;
}

std::uint32_t checksumOf(std::string_view bytes) {
    Checksum checksum;
    checksum.add(bytes);
    return checksum.value();
}

std::optional<std::uint32_t> checksumOfFile(const std::string& path) {
    Checksum checksum;
    if (!readInBlocks(path, [&](std::string_view block) { checksum.add(block); })) return std::nullopt;
    return checksum.value();
}
