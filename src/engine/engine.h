// Owns the services of one running game and steps them, a frame at a time, in a fixed order. It runs the same with a
// window and without one; the window is only where the picture goes.
#pragma once

#include "engine/math/vec2.h"
#include "engine/platform/platform.h"

#include <cstdint>
#include <memory>

class Canvas;
class ComponentRegistry;
class FramePacer;
class Input;
class Mixer;
class Random;
class Scene;
class SpriteAtlas;
class Ui;
class Window;
enum class AudioOutput;

struct EngineOptions {
    std::string title;
    std::string assetFolder;
    Platform platform;
    std::optional<std::uint64_t> seed;
    PixelSize screenSize{1280, 720};
    bool headless = false;
    AudioOutput audio{};
};

class Engine {
public:
    enum class Drawing { Skip, Draw };

    // Throws, with a message for the player, when there is no display or the assets are missing or damaged.
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The registry must outlive the engine.
    void loadScene(const ComponentRegistry& components);

    // One sixtieth of a second of the game. Drawing changes no state, so skipping it changes nothing either.
    void step(Drawing drawing);
    // Draws the world and the widgets as they are now, without presenting them.
    void draw();
    // Waits until a step is due and takes it. It is drawn unless the next one is due already.
    Drawing stepInTime(FramePacer& pacer);
    // Steps in real time until the game or the player quits.
    void run();

    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    const Platform& platform() const { return settings.platform; }
    const std::string& assetFolder() const { return settings.assetFolder; }
    Random& random() const;
    const SpriteAtlas& sprites() const;
    Window& window() const;
    Canvas& canvas() const;
    Input& input() const;
    Mixer& mixer() const;
    Ui& ui() const;
    Scene& scene() const;

private:
    struct Services;

    void forgetTextures();
    void fitToWindow();

    EngineOptions settings;
    std::unique_ptr<Services> services;
    bool quitting = false;
};

// The engine of this process. There is one at a time.
Engine& engine();
bool engineIsRunning();
