/*
 * Runs bytes through zlib's CRC-32, carrying the state from one call to the next, so a file fed in
 * blocks gives the same value as its bytes taken in one go.
 */
#include "engine/platform/checksum.h"

#include "engine/platform/files.h"

#include <zlib.h>

void Checksum::add(std::string_view bytes) {
    state = crc32_z(state, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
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
