// The arithmetic of fitting a camera to a screen, so that one pixel of the art covers a whole number of screen pixels.
#pragma once

#include "core/util/named_enum.h"
#include "engine/math/vec2.h"

NAMED_ENUM(Dimension, Width, Height)
enum class ConstraintType { None, Horizontal, Vertical };

// Sizes are in pixels of the art.
struct CameraWishes {
    bool maxCameraWidthEnabled = false;
    bool maxCameraHeightEnabled = false;
    float maxCameraWidth = 600;
    float maxCameraHeight = 400;
    Dimension targetDimension = Dimension::Height;
    float targetCameraWidth = 400;
    float targetCameraHeight = 250;
    float assetsPixelsPerUnit = 1;
    bool pixelPerfect = true;
};

struct CameraFit {
    Vec2 cameraSize; // half the view, in world units
    ConstraintType contraintUsed = ConstraintType::None;
    float cameraPixelsPerUnit = 0;
    float ratio = 0; // the zoom
    Vec2 nativeAssetResolution;
    float fovCoverage = 0;
    bool isInitialized = false;
};

CameraFit fitCamera(const CameraWishes& wishes, PixelSize screen);
