/*
 * Ranks each enabled child camera by a clear line of sight and then by priority, and gives the
 * best to the base class to show or blend to.
 */
#include "Engine/VirtualCamera/ClearShotCamera.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"

REGISTER_TYPE(ClearShotCamera);

void ClearShotCamera::Describe(TypeBuilder<ClearShotCamera>& type)
{
    type.Base<ChoosingCamera>();
    // Any pattern of bits is a choice of layers.
    type.Field("obstacleMask", &ClearShotCamera::obstacleMask).With(Ranges::Free);
}

Ref<VirtualCameraBase> ClearShotCamera::Choose()
{
    Ref<VirtualCameraBase> best;
    std::pair<bool, int> bestRank;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        const auto child = ChildCamera(i);
        if (!child)
            continue;
        // Pairs compare the view first, so a clear child of priority 0 beats a blocked one of 10.
        // On a tie the earlier sibling stays.
        if (const std::pair rank(HasClearView(*child), child->priority); !best || rank > bestRank) {
            best = child;
            bestRank = rank;
        }
    }
    return best;
}

bool ClearShotCamera::HasClearView(const VirtualCameraBase& camera) const
{
    const auto target = camera.LookAtTarget();
    if (!target)
        return true;
    const Vec3 eye = camera.State().position;
    const Vec3 sight = target->Position() - eye;
    const auto hit = Physics::Raycast({eye, Normalized(sight)}, glm::length(sight), obstacleMask);
    // The ray ends at the target's position, so colliders beyond it don't count, nor do those
    // under the target itself.
    return !hit || hit->collider->GetTransform().IsChildOf(*target);
}
