// Sixteen-bit samples in eight bits each, companded as telephones do: each step of the stored scale is a small share of
// the value it holds, so quiet sounds keep their detail. Sounds kept in memory are held this way, at half the size, and
// the device turns them back into samples as it plays them.
#pragma once

#include <cstdint>

std::uint8_t toMuLaw(std::int16_t value);
std::int16_t fromMuLaw(std::uint8_t code);
