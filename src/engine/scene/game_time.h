// The scene's clock. The game always steps sixty times a second, so time is counted in frames and never measured.
#pragma once

#include <cstdint>

inline constexpr int framesPerSecond = 60;
inline constexpr float fixedStepTime = 1.0F / framesPerSecond;

struct GameTime {
    std::int64_t frame = 0;
    double scaledFrames = 0;
    float scale = 1;

    float frameTime() const { return fixedStepTime * scale; }

    void advance() {
        ++frame;
        scaledFrames += scale;
    }
};
