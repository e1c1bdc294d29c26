#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/FrameLoop.h"

namespace PlinkardTools::Core::DesignPatterns {

namespace {

// Ahead of the other hooks, so that what they create may read its settings.
constexpr int LoadOrder = -1;
const LoadHook loadHook(LoadPhase::BeforeFirstScene, &SingletonScriptableObjectBase::OnBeforeSceneLoad, LoadOrder);

} // namespace

void SingletonScriptableObjectBase::Describe(TypeBuilder<SingletonScriptableObjectBase>& /*type*/) {}

void SingletonScriptableObjectBase::OnBeforeSceneLoad()
{
    for (const Type* type : Types::DerivedFrom(TypeOf<SingletonScriptableObjectBase>())) {
        const auto* attribute = type->attributes.Find<SingletonScriptableObjectAttribute>();
        if (!attribute)
            continue;
        // A class may go without its settings, but not with others than those given.
        try {
            if (const auto settings = Resources::Find<SingletonScriptableObjectBase>(attribute->Filename()))
                settings->Initialize();
        } catch (const ContentError& error) {
            Application::Fail(error.what());
        }
    }
}

} // namespace PlinkardTools::Core::DesignPatterns
