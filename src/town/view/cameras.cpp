/*
 * Chooses which camera draws, fits the enlisted cameras to the canvas and keeps a small room out
 * from under the tip box. Each cameraadjust enlists itself when created and stores its own fit,
 * which AdjustAspectRatio refreshes at start, after a change of canvas size and shortly after the
 * settings page closes. frameArea then builds on the stored fit, for the courier's camera alone,
 * and runs again in each lateUpdate. Glides move that same camera by its local position and share
 * one routine name, so a new glide replaces the one under way.
 */
#include "town/view/cameras.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui.h"
#include "interface/hud/top_panel.h"
#include "interface/menu/settings_page.h"
#include "town/view/room_frame.h"

void cameraadjust::configure(Fields& fields) {
    fields.read("maxCameraWidthEnabled", wishes.maxCameraWidthEnabled);
    fields.read("maxCameraHeightEnabled", wishes.maxCameraHeightEnabled);
    fields.read("maxCameraWidth", wishes.maxCameraWidth);
    fields.read("maxCameraHeight", wishes.maxCameraHeight);
    fields.read("targetDimension", wishes.targetDimension);
    fields.read("targetCameraWidth", wishes.targetCameraWidth);
    fields.read("targetCameraHeight", wishes.targetCameraHeight);
    fields.read("assetsPixelsPerUnit", wishes.assetsPixelsPerUnit);
    fields.read("pixelPerfect", wishes.pixelPerfect);
    // Without a camera named in the scene, the one on the same object is taken. AdjustCameraFOV
    // uses cam without a check, so a missing one is reported here.
    if (!fields.read("cam", cam)) cam = object().get<Camera>();
    if (!cam) fields.fail("needs a camera");
}

void cameraadjust::create() {
    cameras().enlist(*this);
    AdjustNow();
}

void cameraadjust::AdjustCameraFOV() {
    const PixelSize res = engine().canvas().size();
    // With nothing to fit to, the last results stay. Before a first fit isInitialized is still
    // false, and frameArea then leaves the camera's size alone.
    if (res.width == 0 || res.height == 0) return;
    results = fitCamera(wishes, res);
    // With the default wishes, a canvas 800 high wants zoom 3.2, gets the whole zoom 3 and so a
    // half height of about 133.3 units.
    cam->setOrthographicSize(results.cameraSize.y);
}

void Cameras::configure(Fields& fields) {
    fields.require("MainCharacterCamera", MainCharacterCamera);
}

void Cameras::start() {
    // Read before any glide can move the camera, since this is the place lookAtCourier returns to.
    restingOffset = MainCharacterCamera->object().localPosition();
    settingsPage().closed.connect(this, [this] { startRoutine(WaitAdjustRatio()); });
    AdjustAspectRatio();
    use(*MainCharacterCamera);
}

void Cameras::reset() {
    lookAtCourier();
    use(*MainCharacterCamera);
}

// The window can be resized at any moment, not only from the settings page.
void Cameras::lateUpdate() {
    // AdjustAspectRatio ends in frameArea itself, so either branch frames the room once.
    if (engine().canvas().size() != fittedTo)
        AdjustAspectRatio();
    else
        frameArea();
}

void Cameras::use(Camera& camera) {
    if (CurrentActiveCamera) CurrentActiveCamera->setEnabled(false);
    camera.setEnabled(true);
    CurrentActiveCamera = &camera;
}

void Cameras::lookAt(Vec2 point) {
    stopRoutine("glide");
    // The glide works on a local position, so the point is taken relative to the parent: with the
    // parent at (100, 40), the point (130, 40) becomes (30, 0).
    startRoutine(glideTo(point - MainCharacterCamera->object().parent()->position()), "glide");
}

void Cameras::lookAtCourier() {
    stopRoutine("glide");
    startRoutine(glideTo(restingOffset), "glide");
}

Routine Cameras::glideTo(Vec2 offset) {
    constexpr int glideFrames = 20;
    // Measured from where the camera is now, so a glide that replaces another goes on from there
    // without a jump.
    const Vec2 way = offset - MainCharacterCamera->object().localPosition();
    for (int left = glideFrames - 1; left >= 0; --left) {
        const float remaining = static_cast<float>(left) / glideFrames;
        // Fast at first, then slowing: the first frame has 0.95 of the time left and 0.9025 of the
        // way, and the last has 0 left and lands exactly on the offset.
        MainCharacterCamera->object().setLocalPosition(offset - way * remaining * remaining);
        co_await endOfFrame();
    }
}

void Cameras::AdjustAspectRatio() {
    fittedTo = engine().canvas().size();
    for (cameraadjust* fitter : AllPerCamera)
        if (fitter) fitter->AdjustNow();
    frameArea();
}

void Cameras::keepWithin(std::optional<Rect> bounds) {
    areaBounds = bounds;
    frameArea();
}

// Every frame, as the tip box comes and goes, starting again from the camera's fit to the screen.
void Cameras::frameArea() {
    constexpr float clearance = 8; // between the tip box and the room, in the interface's units
    Camera& camera = *MainCharacterCamera;
    // Limits and size go back to the plain fit first. Otherwise the lowering and the smaller zoom
    // of an earlier frame would outlast the tip box, and camera.zoom below would start from the
    // reduced size.
    camera.setLimits(areaBounds);
    const cameraadjust* fitter = camera.object().get<cameraadjust>();
    if (!fitter || !fitter->fit().isInitialized) return;
    camera.setOrthographicSize(fitter->fit().cameraSize.y);
    const PixelSize screen = engine().canvas().size();
    if (!areaBounds || screen.width == 0 || screen.height == 0) return;
    const std::optional<Rect> tipBox = topPanel().tipBoxPlace();
    if (!tipBox) return;
    const PixelRect covered = ui().screen().toPixels(tipBox->grown({clearance, clearance}));
    const Rect panel{{static_cast<float>(covered.x), static_cast<float>(covered.y)},
                     {static_cast<float>(covered.x + covered.width), static_cast<float>(covered.y + covered.height)}};
    const std::optional<RoomFrame> frame = frameRoom(areaBounds->size(), screen, camera.zoom(screen), panel);
    if (!frame) return;
    // The zoom turned back into half a height: 720 pixels at zoom 3 show 240 units, so the size is
    // 120.
    camera.setOrthographicSize(static_cast<float>(screen.height) / (2.0F * static_cast<float>(frame->zoom)));
    // The view is centred on the bounds, so raising their top by twice the drop lowers the room by it.
    Rect kept = *areaBounds;
    kept.max.y += 2 * frame->lowered;
    camera.setLimits(kept);
}

Routine Cameras::WaitAdjustRatio() {
    constexpr int settlingFrames = 5;
    co_await frames(settlingFrames);
    AdjustAspectRatio();
}

Rect onScreen(const Camera& camera, const Rect& world) {
    const PixelSize screen = engine().canvas().size();
    const Rect view = camera.view(screen);
    const auto toLayout = [&](Vec2 place) {
        // World y runs up and screen y down, so the distance is taken from the top left corner of
        // the view.
        const Vec2 fromCorner{place.x - view.min.x, view.max.y - place.y};
        return ui().screen().toLayout(fromCorner * static_cast<float>(camera.zoom(screen)));
    };
    // After the flip world.min has the larger y, so these are two opposite corners and not a
    // minimum and a maximum.
    return Rect::between(toLayout(world.min), toLayout(world.max));
}
