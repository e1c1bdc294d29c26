#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/Core/ScriptExecutionOrderAttribute.h"

namespace PlinkardTools::Core::DesignPatterns {

/// What start-up looks for. Derive from `SingletonAutoInitialize<T>`.
class SingletonAutoInitializeBase : public Component {
public:
    static void Describe(TypeBuilder<SingletonAutoInitializeBase>& type);

    /// The load hook: creates one persistent object for each registered subclass, named after the class.
    static void OnBeforeSceneLoad();

protected:
    SingletonAutoInitializeBase() = default;
};

/// A component that nobody places: `REGISTER_TYPE` is enough for it to exist from before the first scene to the end
/// of the run. A subclass's `Describe` begins with `type.Base<SingletonAutoInitialize>()`.
template <class T>
class SingletonAutoInitialize : public SingletonAutoInitializeBase {
public:
    static void Describe(TypeBuilder<SingletonAutoInitialize>& type)
    {
        type.template Base<SingletonAutoInitializeBase>();
        ScriptExecutionOrderAttribute{Order}.ApplyTo(type);
    }

    static Ref<T> Instance() { return _instance; }

protected:
    SingletonAutoInitialize() = default;

    void OnCreate() override { _instance = static_cast<T*>(this); }

    static inline Ref<T> _instance;

private:
    static constexpr int Order = -1100;
};

} // namespace PlinkardTools::Core::DesignPatterns
