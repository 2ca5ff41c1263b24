// A checksum of bytes, to tell a damaged file from a whole one. It is the common CRC-32, which finds every burst of
// damage up to 32 bits long and is cheap enough to run over every picture and sound at launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Checksum {
public:
    void add(std::string_view bytes);
    std::uint32_t value() const { return ~state; }

private:
    std::uint32_t state = ~std::uint32_t{0};
};

std::uint32_t checksumOf(std::string_view bytes);
// Empty when the file can't be read.
std::optional<std::uint32_t> checksumOfFile(const std::string& path);
