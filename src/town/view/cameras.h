// Which camera the world is seen through, keeping every camera fitted to the screen, and a room clear of the tip box.
#pragma once

#include "core/feature.h"
#include "engine/render/camera.h"
#include "town/view/camera_fit.h"

// Fits the camera on its object. Its scene fields are those of CameraWishes.
class cameraadjust : public Component {
public:
    void AdjustNow() { AdjustCameraFOV(); }
    const CameraFit& fit() const { return results; }

private:
    void configure(Fields& fields) override;
    void create() override;
    void AdjustCameraFOV();

    CameraWishes wishes;
    Handle<Camera> cam;
    CameraFit results;
};

class Cameras : public Feature {
public:
    Handle<Camera> MainCharacterCamera;
    Handle<Camera> CurrentActiveCamera;

    // Switches the camera in use off and this one on.
    void use(Camera& camera);

    // The courier's camera glides to that point of the world, and back. The courier stands still in between.
    void lookAt(Vec2 point);
    void lookAtCourier();

    // The courier's camera stays within these bounds of the world. A room that it shows whole keeps clear of the tip
    // box.
    void keepWithin(std::optional<Rect> bounds);

    void enlist(cameraadjust& fitter) { AllPerCamera.emplace_back(&fitter); }
    void AdjustAspectRatio();
    // The same, once a change of screen mode has had time to take effect.
    Routine WaitAdjustRatio();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override;
    void lateUpdate() override;
    Routine glideTo(Vec2 offset);
    void frameArea();

    std::vector<Handle<cameraadjust>> AllPerCamera;
    PixelSize fittedTo;
    std::optional<Rect> areaBounds;
    // Where the courier's camera usually is, from the courier.
    Vec2 restingOffset;
};

// Where a part of the world is on the screen, through that camera, in the interface's own units.
Rect onScreen(const Camera& camera, const Rect& world);

inline Cameras& cameras() {
    return feature<Cameras>();
}
