#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/Core/ScriptExecutionOrderAttribute.h"

namespace PlinkardTools::Core::DesignPatterns {

/// A component that is placed in a scene and exists once. The first one registers itself and survives scene loads;
/// a later one destroys its own scene object. Its hooks run before those of ordinary components.
///
/// A subclass's `Describe` begins with `type.Base<Singleton>()`. One that overrides `OnCreate` or `OnDestroy` takes
/// part only if it calls the one here.
template <class T>
class Singleton : public Component {
public:
    static void Describe(TypeBuilder<Singleton>& type) { ScriptExecutionOrderAttribute{Order}.ApplyTo(type); }

    /// Empty until one has been created. Never creates one.
    static Ref<T> Instance() { return _instance; }

    /// Registers `instance`, or destroys its scene object when another is registered.
    static void Instantiate(Ref<T> instance, Ref<SceneObject> object) { InstantiateInternal(instance, object, false); }

    /// Destroys the registered component, or its whole scene object.
    static void Uninstantiate(bool destroySceneObject)
    {
        if (_instance && destroySceneObject)
            ::Destroy(_instance->GetSceneObject());
        else
            ::Destroy(_instance);
    }

protected:
    Singleton() = default;

    static void InstantiateInternal(Ref<T> instance, Ref<SceneObject> /*object*/, bool /*forceCreate*/)
    {
        if (_onApplicationQuit)
            return;
        if (!_instance)
            _instance = instance;
        else if (instance && instance != _instance)
            ::Destroy(instance->GetSceneObject());
    }

    virtual void OnInstantiate() {}
    /// The registered instance is about to go.
    virtual void OnUninstantiate() {}

    void OnCreate() override
    {
        InstantiateInternal(static_cast<T*>(this), GetSceneObject(), false);
        GetSceneObject().KeepAcrossLoads();
    }

    void OnDestroy() override
    {
        if (_instance == this) {
            OnUninstantiate();
            _instance = {};
        }
    }

    void OnApplicationQuit() override { _onApplicationQuit = true; }

    static inline Ref<T> _instance;

private:
    static constexpr int Order = -1000;

    static inline bool _onApplicationQuit = false;
};

} // namespace PlinkardTools::Core::DesignPatterns
