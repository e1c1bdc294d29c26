/*
 * Registers a hook during static initialisation that, before the first scene, gives each
 * registered subclass a scene object of its own, with the component attached.
 */
#include "PlinkardTools/Core/DesignPatterns/SingletonAutoInitialize.h"

#include "Engine/Scene/FrameLoop.h"

namespace PlinkardTools::Core::DesignPatterns {

namespace {

const LoadHook loadHook(LoadPhase::BeforeFirstScene, &SingletonAutoInitializeBase::OnBeforeSceneLoad);

} // namespace

void SingletonAutoInitializeBase::Describe(TypeBuilder<SingletonAutoInitializeBase>& /*type*/) {}

void SingletonAutoInitializeBase::OnBeforeSceneLoad()
{
    for (const Type* type : Types::DerivedFrom(TypeOf<SingletonAutoInitializeBase>())) {
        const Ref<SceneObject> object = SceneObject::Create(type->fullName);
        // Added through its `Type`, since the class is known only at run time.
        object->AddComponent(*type);
        object->KeepAcrossLoads();
    }
}

} // namespace PlinkardTools::Core::DesignPatterns
