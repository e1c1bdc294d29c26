/*
 * Describes a material's fields, hands out a shared default, and maps colour names to fields for
 * reading and writing by name.
 */
#include "Engine/Graphics/Meshes/Material.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Material);

ColorProperty ParseColorProperty(std::string_view name)
{
    if (name == "_Color" || name == "_BaseColor")
        return ColorProperty::Color;
    if (name == "_EmissionColor")
        return ColorProperty::Emission;
    throw std::invalid_argument(fmt::format("a material has no colour \"{}\"", name));
}

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("color", &Material::color);
    type.Field("emission", &Material::emission);
    type.Field("glow", &Material::glow);
    // Without one it is its colour alone.
    type.Field("texture", &Material::texture).With(Optional{});
    type.Field("blend", &Material::blend);
    type.Field("lit", &Material::lit);
    type.Field("doubleSided", &Material::doubleSided);
}

Ref<Material> Material::Default()
{
    // Made at the first call and shared from then on, so a change to it shows wherever it is used.
    // It is made anew if the reference tests empty.
    static Ref<Material> shared;
    if (!shared)
        shared = Create<Material>("Default");
    return shared;
}

Color Material::GetColor(std::string_view property) const
{
    // An unknown name throws while parsing, so whatever is not Color here is Emission.
    return ParseColorProperty(property) == ColorProperty::Color ? color : emission;
}

void Material::SetColor(std::string_view property, Color value)
{
    (ParseColorProperty(property) == ColorProperty::Color ? color : emission) = value;
}
