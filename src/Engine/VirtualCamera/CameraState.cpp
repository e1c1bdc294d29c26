#include "Engine/VirtualCamera/CameraState.h"

#include "Engine/Engine.h"

void Lens::Describe(TypeBuilder<Lens>& type)
{
    type.Field("orthographicSize", &Lens::orthographicSize);
    type.Field("fieldOfView", &Lens::fieldOfView);
    type.Check(&Lens::Check);
}

void Lens::Check() const
{
    if (orthographicSize <= 0 || fieldOfView <= 0 || fieldOfView >= 180)
        throw std::invalid_argument("a lens needs an orthographicSize above 0 and a fieldOfView between 0 and 180");
}

CameraState CameraState::Mix(const CameraState& from, const CameraState& to, float weight)
{
    return {Math::Lerp(from.position, to.position, weight),
            glm::slerp(from.rotation, to.rotation, Math::Clamp01(weight)),
            {Math::Lerp(from.lens.orthographicSize, to.lens.orthographicSize, weight),
             Math::Lerp(from.lens.fieldOfView, to.lens.fieldOfView, weight)}};
}
