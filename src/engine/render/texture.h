// A picture that the window's renderer can draw.
#pragma once

#include "engine/math/vec2.h"
#include "engine/render/pixel_rect.h"

#include <cstdint>
#include <memory>

struct SDL_Texture;

// Lets unique_ptr release a type that is only declared here.
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};

// Owns its SDL_Texture, so it can be moved but not copied; a default one holds nothing and tests
// false.
struct Texture {
    std::unique_ptr<SDL_Texture, TextureDeleter> handle;
    PixelSize size;

    explicit operator bool() const { return handle != nullptr; }
    PixelRect whole() const { return {0, 0, size.width, size.height}; }
    // In bytes.
    std::size_t cost() const { return sizeof(std::uint32_t) * size.width * size.height; }
};
