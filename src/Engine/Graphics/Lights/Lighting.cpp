/*
 * Keeps the enabled components in the order they were enabled, and gives the last as the current
 * one.
 */
#include "Engine/Graphics/Lights/Lighting.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Lighting);

namespace {

std::vector<Ref<Lighting>> enabledLightings;

} // namespace

void Lighting::Describe(TypeBuilder<Lighting>& type)
{
    type.Field("sunColor", &Lighting::sunColor);
    type.Field("sunIntensity", &Lighting::sunIntensity).With(Ranges::Rate);
    type.Field("shadowStrength", &Lighting::shadowStrength).With(Ranges::Fraction);
    type.Field("shadowDistance", &Lighting::shadowDistance).With(Ranges::Distance);
    type.Field("skyColor", &Lighting::skyColor);
    type.Field("groundColor", &Lighting::groundColor);
    type.Field("glow", &Lighting::glow).With(Ranges::Rate);
}

// Gives an empty reference when none is enabled, which the caller must test for.
Ref<Lighting> Lighting::Current()
{
    return enabledLightings.empty() ? Ref<Lighting>() : enabledLightings.back();
}

void Lighting::OnEnable()
{
    enabledLightings.emplace_back(this);
}

void Lighting::OnDisable()
{
    // Erases from wherever it stands, so disabling the current one hands over to the one enabled
    // before it.
    std::erase(enabledLightings, Ref(this));
}
