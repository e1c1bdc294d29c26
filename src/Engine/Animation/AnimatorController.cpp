/*
 * Lists the clips played by passing each of the machine's own through `ClipFor`, keeping their
 * order.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Engine/Animation/AnimatorStateMachine.h"

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const
{
    std::vector<Ref<AnimationClip>> clips = Machine().OwnClips();
    for (Ref<AnimationClip>& clip : clips)
        clip = ClipFor(clip);
    return clips;
}
