// The game's typeface in its two weights, at whatever pixel size is asked for.
#pragma once

#include "engine/ui/coverage.h"
#include "engine/ui/text_layout.h"

#include <memory>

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
    class Face;

    Face& face(bool bold) { return bold ? *boldFace : *mediumFace; }
    void stamp(const TextRun& run, int size, int left, int baseline, Coverage& target);

    std::unique_ptr<Face> mediumFace;
    std::unique_ptr<Face> boldFace;
};
