#include "town/view/cameras.h"

#include "engine/engine.h"
#include "engine/render/canvas.h"
#include "engine/scene/fields.h"
#include "interface/menu/settings_page.h"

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
    if (!fields.read("cam", cam)) cam = object().get<Camera>();
    if (!cam) fields.fail("needs a camera");
}

void cameraadjust::create() {
    cameras().enlist(*this);
    AdjustNow();
}

void cameraadjust::AdjustCameraFOV() {
    const PixelSize res = engine().canvas().size();
    if (res.width == 0 || res.height == 0) return;
    results = fitCamera(wishes, res);
    cam->setOrthographicSize(results.cameraSize.y);
}

void Cameras::configure(Fields& fields) {
    fields.require("MainCharacterCamera", MainCharacterCamera);
}

void Cameras::start() {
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
    if (engine().canvas().size() != fittedTo) AdjustAspectRatio();
}

void Cameras::use(Camera& camera) {
    if (CurrentActiveCamera) CurrentActiveCamera->setEnabled(false);
    camera.setEnabled(true);
    CurrentActiveCamera = &camera;
}

void Cameras::lookAt(Vec2 point) {
    stopRoutine("glide");
    startRoutine(glideTo(point - MainCharacterCamera->object().parent()->position()), "glide");
}

void Cameras::lookAtCourier() {
    stopRoutine("glide");
    startRoutine(glideTo(restingOffset), "glide");
}

Routine Cameras::glideTo(Vec2 offset) {
    constexpr int glideFrames = 20;
    const Vec2 way = offset - MainCharacterCamera->object().localPosition();
    for (int left = glideFrames - 1; left >= 0; --left) {
        const float remaining = static_cast<float>(left) / glideFrames;
        MainCharacterCamera->object().setLocalPosition(offset - way * remaining * remaining);
        co_await endOfFrame();
    }
}

void Cameras::AdjustAspectRatio() {
    fittedTo = engine().canvas().size();
    for (cameraadjust* fitter : AllPerCamera)
        if (fitter) fitter->AdjustNow();
}

Routine Cameras::WaitAdjustRatio() {
    constexpr int settlingFrames = 5;
    co_await frames(settlingFrames);
    AdjustAspectRatio();
}
