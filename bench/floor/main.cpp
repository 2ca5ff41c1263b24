// The least that a 2D game costs on SDL2, as a yardstick: a 1280x720 window with a scrolling field of 16-pixel tiles at
// zoom 3 and a hundred moving sprites, paced at sixty frames a second. Usage: floor FRAMES
#include <SDL.h>

#include <random>
#include <vector>

namespace {

constexpr int atlasSide = 256;
constexpr int tile = 16;
constexpr int zoom = 3;

SDL_Texture* makeNoiseAtlas(SDL_Renderer* renderer) {
    std::minstd_rand noise;
    std::vector<Uint32> pixels(atlasSide * atlasSide);
    for (Uint32& pixel : pixels) pixel = 0xff000000 | noise();
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, atlasSide, atlasSide);
    SDL_UpdateTexture(atlas, nullptr, pixels.data(), atlasSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    return atlas;
}

void drawFrame(SDL_Renderer* renderer, SDL_Texture* atlas, int frame) {
    const auto draw = [&](int picture, int row, int height, int x, int y) {
        const SDL_Rect from{picture % 16 * tile, row * tile, tile, height};
        const SDL_Rect to{x, y, tile * zoom, height * zoom};
        SDL_RenderCopy(renderer, atlas, &from, &to);
    };
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 28; ++column)
            draw(column, row, tile, column * tile * zoom - frame % (tile * zoom), row * tile * zoom);
    for (int sprite = 0; sprite < 100; ++sprite) draw(sprite, 0, 24, (sprite * 97 + frame) % 1280, sprite * 7);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("floor", 0, 0, 1280, 720, 0), -1, 0);
    SDL_Texture* atlas = makeNoiseAtlas(renderer);
    const Uint64 start = SDL_GetTicks64();
    for (int frame = 0; frame < SDL_atoi(argv[1]); ++frame) {
        SDL_PumpEvents();
        drawFrame(renderer, atlas, frame);
        const Uint64 due = start + (frame + 1) * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
