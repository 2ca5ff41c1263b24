// Which camera the world is seen through, and keeping every camera fitted to the screen.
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

    void enlist(cameraadjust& fitter) { AllPerCamera.emplace_back(&fitter); }
    void AdjustAspectRatio();
    // The same, once a change of screen mode has had time to take effect.
    Routine WaitAdjustRatio();

    void reset() override;

private:
    void configure(Fields& fields) override;
    void start() override;
    void lateUpdate() override;

    std::vector<Handle<cameraadjust>> AllPerCamera;
    PixelSize fittedTo;
};

inline Cameras& cameras() {
    return feature<Cameras>();
}
