// The game's typeface in its two weights, opened at whatever pixel sizes are asked for.
#pragma once

#include "engine/ui/text_layout.h"

#include <cstdint>
#include <map>
#include <memory>

// How much of each pixel is covered, row by row.
struct Coverage {
    PixelSize size;
    std::vector<std::uint8_t> values;

    explicit Coverage(PixelSize size) : size(size), values(static_cast<std::size_t>(size.width) * size.height) {}

    // Keeps the larger of the two values; a point outside is ignored.
    void cover(int x, int y, std::uint8_t value);
    Coverage grown(int radius) const;
};

class Fonts {
public:
    // Throws AssetError when a font file is missing or damaged.
    explicit Fonts(const std::string& assetFolder);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    TextLayout layOut(std::string_view text, const TextStyle& style);
    // The block of lines with a margin round it.
    Coverage render(const TextLayout& layout, TextAlign align, int margin);

private:
    struct Face;

    Face& face(int size, bool bold);
    void stamp(const TextRun& run, int size, int left, int baseline, Coverage& target);

    std::string mediumFile;
    std::string boldFile;
    std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces;
};
