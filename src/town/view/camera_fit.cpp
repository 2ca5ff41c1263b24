#include "town/view/camera_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// The whole zoom whose view is nearest in size to the wanted one; of two equally near, the one that shows more.
float wholeZoom(float wanted) {
    const float above = std::ceil(wanted);
    if (above <= 1) return 1;
    // A view's size goes with 1 / zoom, so the two are equally near at their harmonic mean.
    const float below = above - 1;
    return wanted > 2 * above * below / (above + below) ? above : below;
}

float leastZoom(bool limited, float limit, float pixels) {
    return limited && limit > 0 ? pixels / limit : 0;
}

} // namespace

CameraFit fitCamera(const CameraWishes& wishes, PixelSize screen) {
    const Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float wanted = wishes.targetDimension == Dimension::Height ? pixels.y / wishes.targetCameraHeight
                                                                     : pixels.x / wishes.targetCameraWidth;
    const float nearest = wishes.pixelPerfect ? wholeZoom(wanted) : wanted;
    const float leastAcross = leastZoom(wishes.maxCameraWidthEnabled, wishes.maxCameraWidth, pixels.x);
    const float leastDown = leastZoom(wishes.maxCameraHeightEnabled, wishes.maxCameraHeight, pixels.y);
    const float least = std::max(leastAcross, leastDown);

    CameraFit fit{.isInitialized = true};
    fit.ratio = std::max(nearest, wishes.pixelPerfect ? std::ceil(least) : least);
    fit.cameraPixelsPerUnit = fit.ratio * wishes.assetsPixelsPerUnit;
    fit.cameraSize = pixels / fit.cameraPixelsPerUnit / 2;
    fit.nativeAssetResolution = pixels / fit.ratio;
    fit.fovCoverage = wanted / fit.ratio;
    if (wanted < least || nearest < least)
        fit.contraintUsed = leastAcross > leastDown ? ConstraintType::Horizontal : ConstraintType::Vertical;
    return fit;
}
