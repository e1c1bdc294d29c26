#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Ref.h"

class Camera;

/// Where a frame is seen from.
struct DrawView {
    static DrawView Of(const Camera& camera);
    /// For screen overlays, whose positions are pixels.
    static DrawView OfScreen();

    /// Where a position lands on the target.
    Vec2 ToPixels(Vec3 point) const;
    /// The direction from a point towards the eye, of length 1.
    Vec3 ToEye(Vec3 point) const { return isOrthographic ? -forward : Normalized(position - point); }

    /// Empty for the screen.
    Ref<const Camera> camera;
    Mat4 viewProjection;
    Vec2 pixelSize;
    Vec3 position;
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    bool isOrthographic = true;
};
