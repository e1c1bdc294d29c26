/*
 * Checks lens values and mixes two shots into one, which blends and weighted means both build on.
 */
#include "Engine/VirtualCamera/CameraState.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"

void Lens::Describe(TypeBuilder<Lens>& type)
{
    type.Field("orthographicSize", &Lens::orthographicSize).With(Camera::ViewSizes);
    type.Field("fieldOfView", &Lens::fieldOfView).With(Camera::FieldsOfView);
    // Each number keeps its own range above; this one spans both, for a field that holds a lens.
    type.With(Range{Camera::ViewSizes.min, Camera::ViewSizes.max});
    type.Check(&Lens::Check);
}

void Lens::Check() const
{
    // Both numbers must be valid, even the one that the real camera's projection does not use.
    if (orthographicSize <= 0 || fieldOfView <= 0 || fieldOfView >= 180)
        throw std::invalid_argument("a lens needs an orthographicSize above 0 and a fieldOfView between 0 and 180");
}

CameraState CameraState::Mix(const CameraState& from, const CameraState& to, float weight)
{
    // Weight 0 gives `from` and 1 gives `to`: at 0.25, fields of view of 60 and 40 mix to 55.
    // Rotation goes by slerp, which keeps it a unit quaternion.
    return {Math::Lerp(from.position, to.position, weight),
            glm::slerp(from.rotation, to.rotation, Math::Clamp01(weight)),
            {Math::Lerp(from.lens.orthographicSize, to.lens.orthographicSize, weight),
             Math::Lerp(from.lens.fieldOfView, to.lens.fieldOfView, weight)}};
}
