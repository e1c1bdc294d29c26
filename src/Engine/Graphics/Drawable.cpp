/*
 * Keeps the roster of enabled drawables through the enable and disable hooks.
 */
#include "Engine/Graphics/Drawable.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"

REGISTER_TYPE(Drawable);

void Drawable::Describe(TypeBuilder<Drawable>& type)
{
    // Only compared with others.
    type.Field("sortingOrder", &Drawable::_sortingOrder).With(Ranges::Free);
}

Roster<Drawable>& Drawable::All()
{
    // Made on the first call, so it exists even if another file's static initialiser asks for it.
    static Roster<Drawable> all;
    return all;
}

bool Drawable::IsSeenBy(const Camera& camera) const
{
    return camera.SeesLayer(GetSceneObject().Layer());
}

void Drawable::OnEnable()
{
    All().Add(*this);
}

void Drawable::OnDisable()
{
    All().Remove(*this);
}
