#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// The light of a scene: a sun that shines along this object's forward axis, and the light of the sky and the ground.
/// A clip can blend every field. The one enabled last holds; with none, there is plain daylight.
class Lighting final : public Component {
public:
    static void Describe(TypeBuilder<Lighting>& type);

    static Ref<Lighting> Current();

    Color sunColor{1, 0.96f, 0.88f};
    float sunIntensity = 0.7f;
    /// How much of the sun a shadow takes away; at 0 no shadows are drawn.
    float shadowStrength = 1;
    /// How far from a perspective camera shadows reach.
    float shadowDistance = 40;
    /// The ambient light on what faces up, and on what faces down.
    Color skyColor{0.62f, 0.66f, 0.78f};
    Color groundColor{0.45f, 0.42f, 0.46f};
    /// Scales every material's `glow`.
    float glow = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};
