#include "Engine/VirtualCamera/StateDrivenCamera.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

REGISTER_TYPE(StateDrivenCamera);

void StateDrivenCamera::Describe(TypeBuilder<StateDrivenCamera>& type)
{
    type.Base<ChoosingCamera>();
    type.Field("animator", &StateDrivenCamera::animator);
    type.Field("layer", &StateDrivenCamera::layer);
    type.Field("cameras", &StateDrivenCamera::cameras);
}

Ref<VirtualCameraBase> StateDrivenCamera::Choose()
{
    if (animator && layer < animator->LayerCount()) {
        if (const auto listed = cameras.find(animator->CurrentState(layer)); listed != cameras.end())
            return listed->second;
    }
    return ChildCamera(0);
}
