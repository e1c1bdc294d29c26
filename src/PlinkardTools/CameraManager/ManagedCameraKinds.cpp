/*
 * Registers the six concrete managed cameras with the type system; their shared template base gets
 * no registration here.
 */
#include "PlinkardTools/CameraManager/ManagedCameraKinds.h"

namespace PlinkardTools::CameraManager::Scripts {

REGISTER_TYPE(ManagedVirtualCamera);
REGISTER_TYPE(ManagedBlendListCamera);
REGISTER_TYPE(ManagedClearShotCamera);
REGISTER_TYPE(ManagedFreeLookCamera);
REGISTER_TYPE(ManagedMixingCamera);
REGISTER_TYPE(ManagedStateDrivenCamera);

} // namespace PlinkardTools::CameraManager::Scripts
