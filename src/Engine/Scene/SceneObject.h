#pragma once

#include "Engine/Scene/Transform.h"

class Scene;

/// A named node of a scene: a transform and the components that give it behaviour.
class SceneObject final : public Object, public ComponentLookups<SceneObject> {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object under `parent`, or at the root of the active scene.
    template <std::derived_from<Transform> TransformKind = Transform>
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {})
    {
        return Create(std::move(name), parent, TypeOf<TransformKind>());
    }

    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent, const Type& transformKind);

    /// The first active object of that name in the loaded scenes.
    static Ref<SceneObject> Find(std::string_view name);

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override;

    /// The template, scene or model file that it comes from, or else the one that the nearest object above it comes
    /// from: what a template nests names its own file, and all else in it the template's.
    std::string_view ContentFile() const override;
    /// For the content loader, on each object that a file makes.
    void SetContentFile(std::string_view file) { _contentFile = KeepFileName(file); }
    /// A copy comes from where its original came from, wherever the copy is put.
    void TakeContentFileOf(const SceneObject& original) { _contentFile = original.FindContentFile(); }

    /// From 0 to 31; cameras and ray casts choose layers by a mask of bits.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// The create, enable and disable hooks that this causes run inside the call.
    void SetActive(bool active);

    Scene& GetScene() const { return *_scene; }
    /// Part of a template: content to be copied, which never runs.
    bool IsTemplate() const;
    /// Moves it, as a root, to the scene that no load replaces.
    void KeepAcrossLoads();

    Transform& GetTransform() const { return *_transform; }
    /// So that generic code can treat a scene object and a component alike.
    SceneObject& GetSceneObject() const { return const_cast<SceneObject&>(*this); }

    using ComponentLookups::AddComponent;
    Ref<Component> AddComponent(const Type& type);

    /// The transform first, then in the order they were added. Components may be added during a walk by index.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// For loading and cloning: an object and components that get no hook until `Wake`, once their fields are set.
    static SceneObject& CreateDormant(std::string name, Scene& scene, Transform* parent, const Type& transformKind);
    Component& AddDormant(const Type& type);
    void AddRequiredDormant(const Type& type);
    void SetActiveDormant(bool active) { _isActiveSelf = active; }
    void Wake();

private:
    friend class Lifecycle;
    friend class Destruction;
    friend class Scene;
    friend class Transform;

    void JoinScene(Scene& scene);
    const std::string* FindContentFile() const;

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    /// Null but on what a file makes.
    const std::string* _contentFile = nullptr;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
};

inline Transform& Component::GetTransform() const
{
    return _sceneObject->GetTransform();
}
