/*
 * Describes the component's fields and keeps the enabled lights in one shared roster, from which
 * LightsInView::Find picks those for a view.
 */
#include "Engine/Graphics/Lights/PointLight.h"

#include "Engine/Engine.h"

REGISTER_TYPE(PointLight);

void PointLight::Describe(TypeBuilder<PointLight>& type)
{
    type.Field("color", &PointLight::color);
    type.Field("range", &PointLight::range).With(Ranges::Distance);
}

Roster<PointLight>& PointLight::All()
{
    static Roster<PointLight> all;
    return all;
}

void PointLight::OnEnable()
{
    All().Add(*this);
}

void PointLight::OnDisable()
{
    All().Remove(*this);
}
