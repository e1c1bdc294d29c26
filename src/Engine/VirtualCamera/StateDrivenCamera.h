#pragma once

#include "Engine/VirtualCamera/ChoosingCamera.h"

#include <map>

class Animator;

/// Shows the camera that is listed for an animator's present state, or its first child in any other state.
class StateDrivenCamera final : public ChoosingCamera {
public:
    static void Describe(TypeBuilder<StateDrivenCamera>& type);

    Ref<Animator> animator;
    int layer = 0;
    /// By the name of the state.
    std::map<std::string, Ref<VirtualCameraBase>> cameras;

private:
    Ref<VirtualCameraBase> Choose() override;
};
