#pragma once

#include "Engine/VirtualCamera/ChoosingCamera.h"

/// Shows the child with the highest priority among those that have no collider between them and what they look at,
/// or among them all when every view is blocked.
class ClearShotCamera final : public ChoosingCamera {
public:
    static void Describe(TypeBuilder<ClearShotCamera>& type);

    /// A bit for each layer whose colliders block a view.
    int obstacleMask = -1;

private:
    Ref<VirtualCameraBase> Choose() override;

    bool HasClearView(const VirtualCameraBase& camera) const;
};
