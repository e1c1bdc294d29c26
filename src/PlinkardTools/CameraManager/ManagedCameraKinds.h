#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/VirtualCamera/ClearShotCamera.h"
#include "Engine/VirtualCamera/MixingCameras.h"
#include "Engine/VirtualCamera/StateDrivenCamera.h"
#include "Engine/VirtualCamera/VirtualCamera.h"
#include "PlinkardTools/CameraManager/ManagedCamera.h"

namespace PlinkardTools::CameraManager::Scripts {

/// A managed camera that brings a virtual camera of one kind with it.
template <class Kind>
class ManagedCameraOf : public ManagedCamera {
public:
    static void Describe(TypeBuilder<ManagedCameraOf>& type)
    {
        type.template Base<ManagedCamera>();
        type.template Requires<Kind>();
    }

    /// Empty when content has named a virtual camera of another kind.
    Ref<Kind> GetVirtualCamera() const { return GetVirtualCameraBase().template As<Kind>(); }
};

class ManagedVirtualCamera final : public ManagedCameraOf<VirtualCamera> {
public:
    Ref<Transposer> GetTransposer() const { return GetVirtualCameraBase()->GetComponent<Transposer>(); }
};

class ManagedBlendListCamera final : public ManagedCameraOf<BlendListCamera> {};
class ManagedClearShotCamera final : public ManagedCameraOf<ClearShotCamera> {};
class ManagedFreeLookCamera final : public ManagedCameraOf<FreeLookCamera> {};
class ManagedMixingCamera final : public ManagedCameraOf<MixingCamera> {};
class ManagedStateDrivenCamera final : public ManagedCameraOf<StateDrivenCamera> {};

} // namespace PlinkardTools::CameraManager::Scripts
