#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace PlinkardTools::Menus::Animations {

/// How a floating text or image looks and moves. Lengths are canvas units and times unscaled seconds.
class UiFeedbackData final : public Asset {
public:
    static void Describe(TypeBuilder<UiFeedbackData>& type);

    bool HasPrefab() const { return static_cast<bool>(Prefab); }
    bool HasVelocity() const { return glm::dot(Velocity, Velocity) >= 1e-10f; }
    bool HasMoveCurve() const { return MoveCurve.keys.size() > 2; }
    bool HasFadeOut() const { return FadeOutDuration > 0; }

    /// How far it has drifted, and how opaque it is, at that age.
    Vec2 DriftAt(float elapsed) const;
    float AlphaAt(float elapsed) const;

    /// A template with a `UiFeedbackObject` on its root.
    Ref<SceneObject> Prefab;
    Vec2 Velocity;
    /// The drift's progress over the life. With two keys or fewer the drift is steady.
    Curve MoveCurve = Curve::EaseInOut();
    float Duration = 1;
    float FadeOutDuration = 0;
    /// The fastest that it moves towards where it should be.
    float MaxFollowSpeed = 100;
    /// Keeps the whole of it inside the canvas.
    bool FollowInScreen = false;
};

} // namespace PlinkardTools::Menus::Animations
