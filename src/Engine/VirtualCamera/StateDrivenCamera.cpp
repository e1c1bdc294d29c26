/*
 * Looks up the animator's current state in `cameras` at each choice and falls back on the first
 * child.
 */
#include "Engine/VirtualCamera/StateDrivenCamera.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

REGISTER_TYPE(StateDrivenCamera);

void StateDrivenCamera::Describe(TypeBuilder<StateDrivenCamera>& type)
{
    type.Base<ChoosingCamera>();
    // Without an animator, or a camera for its state, it shows its first child.
    type.Field("animator", &StateDrivenCamera::animator).With(Optional{});
    type.Field("layer", &StateDrivenCamera::layer).With(Range::AtLeast(0));
    type.Field("cameras", &StateDrivenCamera::cameras).With(Optional{});
}

Ref<VirtualCameraBase> StateDrivenCamera::Choose()
{
    // The layer is checked before its state is asked for. A listed camera that is disabled is
    // still returned, and the base class then holds its last shot.
    if (animator && layer < animator->LayerCount()) {
        if (const auto listed = cameras.find(animator->CurrentState(layer)); listed != cameras.end())
            return listed->second;
    }
    return ChildCamera(0);
}
