#pragma once

#include "Engine/Scene/Asset.h"

namespace PlinkardTools::Core::DesignPatterns {

/// Names the content that a settings class is loaded from: `type.With(SingletonScriptableObjectAttribute("Foo"));`.
class SingletonScriptableObjectAttribute {
public:
    explicit SingletonScriptableObjectAttribute(std::string filename) : _filename(std::move(filename)) {}

    const std::string& Filename() const { return _filename; }

private:
    std::string _filename;
};

/// What start-up looks for. Derive from `SingletonScriptableObject<T>`.
class SingletonScriptableObjectBase : public Asset {
public:
    static constexpr std::string_view RESOURCES_FOLDER = "_Game/Resources/";

    static void Describe(TypeBuilder<SingletonScriptableObjectBase>& type);

    /// The load hook: loads and initialises the asset of each registered subclass that has one. One that is there
    /// but cannot be read fails the program (`Application::Fail`).
    static void OnBeforeSceneLoad();

    /// Makes this asset the instance of its class.
    virtual void Initialize() = 0;
};

/// A settings asset that is loaded before the first scene, from the content that its
/// `SingletonScriptableObjectAttribute` names. A subclass's `Describe` begins with
/// `type.Base<SingletonScriptableObject>()`.
template <class T>
class SingletonScriptableObject : public SingletonScriptableObjectBase {
public:
    static void Describe(TypeBuilder<SingletonScriptableObject>& type)
    {
        type.template Base<SingletonScriptableObjectBase>();
    }

    /// Empty when there is no such content.
    static Ref<T> Instance() { return _instance; }

    void Initialize() override { _instance = static_cast<T*>(this); }

protected:
    SingletonScriptableObject() = default;

private:
    static inline Ref<T> _instance;
};

} // namespace PlinkardTools::Core::DesignPatterns
