/*
 * Builds scene objects with their components and passes changes of their state on to Lifecycle. An
 * object starts dormant: CreateDormant gives it a scene, a transform and a place among its
 * siblings, and Wake later lets the hooks run. Create does both in one call, while a loader can
 * add components and set fields in between. Each object holds its own pointer to the scene, so
 * JoinScene carries a change down the tree.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Scene/Internal/Lifecycle.h"
#include "Engine/Scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int LayerCount = 32;
constexpr std::size_t UsualComponentCount = 3;

} // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    type.Method("SetActive", &SceneObject::SetActive).Parameter("active");
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent, const Type& transformKind)
{
    SceneObject& object = CreateDormant(
        std::move(name), parent ? parent->GetSceneObject().GetScene() : Scenes::Active(), parent.Get(), transformKind);
    object.Wake();
    return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view name)
{
    for (const Ref<Transform>& transform : FindComponents<Transform>()) {
        if (transform->Name() == name)
            return transform->GetSceneObject();
    }
    return {};
}

std::string SceneObject::Path() const
{
    const Ref<Transform> parent = _transform->Parent();
    return parent ? parent->Path() + '/' + _name : _name;
}

std::string_view SceneObject::ContentFile() const
{
    const std::string* file = FindContentFile();
    return file ? std::string_view(*file) : std::string_view();
}

const std::string* SceneObject::FindContentFile() const
{
    // The object's own file wins over those above it; a root without one ends the walk with null.
    const SceneObject* object = this;
    while (!object->_contentFile) {
        const Ref<Transform> parent = object->_transform->Parent();
        if (!parent)
            return nullptr;
        object = &parent->GetSceneObject();
    }
    return object->_contentFile;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount)
        throw std::invalid_argument(fmt::format("layer {} is not between 0 and {}", layer, LayerCount - 1));
    _layer = layer;
}

void SceneObject::SetActive(bool active)
{
    // The flag is stored before the refresh that acts on it; setting the same value again runs no
    // hooks.
    if (std::exchange(_isActiveSelf, active) != active)
        Lifecycle::Refresh(*this);
}

bool SceneObject::IsTemplate() const
{
    return _scene == &Scenes::Templates();
}

void SceneObject::KeepAcrossLoads()
{
    Scenes::Persistent().Adopt(*this);
}

Ref<Component> SceneObject::AddComponent(const Type& type)
{
    const std::size_t first = _components.size();
    AddRequiredDormant(type);
    Component& component = AddDormant(type);
    // Required components were added before the one asked for, so they are synced first. The walk
    // is by index to a fixed end, since a hook may add components and so move the vector's
    // storage.
    for (std::size_t i = first, end = _components.size(); i < end; ++i)
        Lifecycle::Sync(*_components[i]);
    return component;
}

SceneObject& SceneObject::CreateDormant(std::string name, Scene& scene, Transform* parent, const Type& transformKind)
{
    auto& object = static_cast<SceneObject&>(*TypeOf<SceneObject>().NewObject().release());
    object._name = std::move(name);
    object._scene = &scene;
    object._components.reserve(UsualComponentCount);
    object._transform = &static_cast<Transform&>(object.AddDormant(transformKind));
    // Siblings() picks its list by the parent, or by the scene for a root, so both must be set
    // before the call.
    object._transform->_parent = parent;
    object._transform->Siblings().emplace_back(object._transform);
    return object;
}

Component& SceneObject::AddDormant(const Type& type)
{
    if (!type.DerivesFrom(TypeOf<Component>()))
        throw std::invalid_argument(type.name + " is not a component");
    // `_transform` is null just while CreateDormant adds the first component, which keeps an
    // object to one transform.
    if (_transform && type.DerivesFrom(TypeOf<Transform>()))
        throw std::invalid_argument(fmt::format("{} must be created with a {} to have one", Path(), type.name));

    std::unique_ptr<Component> component(static_cast<Component*>(type.NewObject().release()));
    component->_sceneObject = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::AddRequiredDormant(const Type& type)
{
    for (const auto describe : type.requiredComponents) {
        const Type& required = describe();
        if (std::ranges::none_of(_components, [&](const auto& own) { return own->GetType().DerivesFrom(required); })) {
            // Added before its own requirements are looked at, so kinds that require each other do
            // not recurse forever.
            AddDormant(required);
            AddRequiredDormant(required);
        }
    }
}

void SceneObject::Wake()
{
    Lifecycle::Refresh(*this);
}

void SceneObject::JoinScene(Scene& scene)
{
    // A tree shares one scene, so an object that is already there ends the descent. The lists of
    // roots are left to the caller.
    if (std::exchange(_scene, &scene) == &scene)
        return;
    for (const Ref<Transform>& child : _transform->Children())
        child->GetSceneObject().JoinScene(scene);
}
