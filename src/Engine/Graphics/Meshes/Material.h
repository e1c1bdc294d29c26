#pragma once

#include "Engine/Graphics/BlendMode.h"
#include "Engine/Graphics/Images/Texture.h"

/// The colours of a material that can be set by name: "_Color", also called "_BaseColor", and "_EmissionColor".
enum class ColorProperty { Color, Emission };

/// Throws `std::invalid_argument` for any other name.
ColorProperty ParseColorProperty(std::string_view name);

/// How a surface looks. Its colour is `color` times the vertex colours times the texture.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// Plain, white and lit: what a renderer without a material is drawn with.
    static Ref<Material> Default();

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    Color color = Color::White;
    /// Light of its own, added whatever the lighting: a flash, a pair of eyes.
    Color emission = Color::Black;
    /// Light of its own that the scene's `Lighting::glow` turns up and down: windows and lamps.
    Color glow = Color::Black;
    Ref<Texture> texture;
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool doubleSided = false;
};
