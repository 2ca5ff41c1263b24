/*
 * Builds the services of a game one after another, steps them in a fixed order and takes them down
 * again. The engine is published before the first service is made, so code reached from a
 * service's constructor or destructor can call engine(). A step fits input and canvas to the
 * window, takes the input, runs the scene and the widgets, draws if asked, and ends with the
 * sound.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/asset_list.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/memory.h"
#include "engine/platform/random.h"
#include "engine/platform/window.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace {

Engine* running = nullptr;

// Publishes the engine for as long as its services live, also when making one of them fails.
struct Publication {
    explicit Publication(Engine& engine) { running = &engine; }
    ~Publication() { running = nullptr; }
};

} // namespace

// Each may use the ones above it, from its constructor to its destructor.
struct Engine::Services {
    Publication publication;
    // Optional, so that each can be made in the body of the engine's constructor, when the
    // accessors already serve the ones made before it.
    std::optional<Random> random;
    std::optional<SpriteAtlas> sprites;
    std::optional<Window> window;
    std::optional<Canvas> canvas;
    std::optional<Input> input;
    std::optional<Mixer> mixer;
    std::optional<Ui> ui;
    std::optional<Scene> scene;

    explicit Services(Engine& engine) : publication(engine) {}
};

Engine::Engine(EngineOptions options) : settings(std::move(options)), services(std::make_unique<Services>(*this)) {
    returnLargeBlocksToSystem();
    // Comes before any service, so bad assets stop the start before a window opens. If something
    // below throws, ~Engine does not run, but the services member is complete and takes down what
    // was made.
    verifyAssets(settings.assetFolder);
    services->random.emplace(settings.seed);
    services->sprites.emplace(settings.assetFolder);
    services->window.emplace(WindowOptions{settings.title, settings.screenSize, settings.headless});
    services->canvas.emplace(window().renderer(), sprites());
    services->input.emplace();
    services->mixer.emplace(settings.assetFolder, settings.audio);
    services->ui.emplace(*this);
    services->scene.emplace(sprites());
}

Engine::~Engine() {
    // Components may reach for the services while they go.
    services->scene.reset();
}

void Engine::loadScene(const ComponentRegistry& components) {
    auto baked = std::make_unique<DataTree>(readAsset(assetFolder() + "/scene.bin"));
    scene().load(std::move(baked), components);
}

void Engine::step(Drawing drawing) {
    window().settle();
    // Must come before poll, which turns pointer positions into picture pixels with these sizes.
    fitToWindow();
    input().poll();
    // Quitting does not cut the step short; run looks at the flag only between steps.
    if (input().quitRequested()) quit();
    if (input().texturesWereLost()) forgetTextures();
    scene().beginFrame();
    scene().runFixedSteps();
    ui().handlePointers();
    scene().runFrameSteps();
    if (drawing == Drawing::Draw) {
        draw();
        window().present();
    }
    scene().endFrame();
    // Outside the drawing branch, so the mixer advances once a step even when no picture is made.
    mixer().advance();
}

// A full screen may show a picture of another size, scaled up.
void Engine::fitToWindow() {
    input().setScreenSize(window().size());
    input().setLetterbox(window().letterbox());
    canvas().scaleUp(window().letterbox());
}

void Engine::draw() {
    canvas().beginPicture();
    scene().stage().draw(canvas());
    ui().draw(canvas());
    canvas().finishPicture();
}

// Each is made again when it is next drawn.
void Engine::forgetTextures() {
    // The new canvas has not been given the scale that fitToWindow set earlier in the step, so it
    // is set again.
    services->canvas.emplace(window().renderer(), sprites());
    canvas().scaleUp(window().letterbox());
    ui().forgetTextures();
}

Engine::Drawing Engine::stepInTime(FramePacer& pacer) {
    const Drawing drawing = pacer.waitForStep() ? Drawing::Draw : Drawing::Skip;
    step(drawing);
    return drawing;
}

void Engine::run() {
    FramePacer pacer;
    while (!quitting) stepInTime(pacer);
}

Random& Engine::random() const {
    return *services->random;
}

const SpriteAtlas& Engine::sprites() const {
    return *services->sprites;
}

Window& Engine::window() const {
    return *services->window;
}

Input& Engine::input() const {
    return *services->input;
}

Canvas& Engine::canvas() const {
    return *services->canvas;
}

Mixer& Engine::mixer() const {
    return *services->mixer;
}

Ui& Engine::ui() const {
    return *services->ui;
}

Scene& Engine::scene() const {
    return *services->scene;
}

Engine& engine() {
    // Needs a living engine, as running is null otherwise; engineIsRunning tells.
    return *running;
}

bool engineIsRunning() {
    return running != nullptr;
}
