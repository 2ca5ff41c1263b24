// A checksum of bytes, to tell a damaged file from a whole one. It is the common CRC-32, zlib's, which finds every
// burst of damage up to 32 bits long and is cheap enough to run over every picture and sound at launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Checksum {
public:
    void add(std::string_view bytes);
    std::uint32_t value() const { return static_cast<std::uint32_t>(state); }

private:
    // Of zlib's own type, which is wider than the 32 bits it uses.
    unsigned long state = 0;
};

std::uint32_t checksumOf(std::string_view bytes);
// Empty when the file can't be read.
std::optional<std::uint32_t> checksumOfFile(const std::string& path);
