#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Roster.h"
#include "Engine/Scene/Component.h"

/// A lamp or a fire. Its light takes the place of the scene's on what is near, as strongly as `Lighting::glow` says,
/// so it goes out by day. It is worked out for each vertex and casts no shadows.
class PointLight final : public Component {
public:
    /// No view is lit by more than this many: those nearest to its middle.
    static constexpr std::size_t MaxInView = 12;

    static void Describe(TypeBuilder<PointLight>& type);

    static Roster<PointLight>& All();

    /// Its alpha is the light's strength.
    Color color = Color::White;
    /// The distance at which it has faded to nothing.
    float range = 5;

private:
    void OnEnable() override;
    void OnDisable() override;
};
