/*
 * Copies a tree in two passes. `CopyTree` makes every object and component dormant and notes each
 * original with its copy in `pairs`; `CopyFields` then fills them, with `CopyOf` turning
 * references into the tree towards the copies. Hooks run only after both passes. The two tables
 * are shared, so one copy must be filled before the next begins.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Reflection/Copy.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Scenes.h"

namespace {

constexpr const char* CloneSuffix = "(Clone)";

/// The tree being copied, each original with its copy. No game code runs while it is filled.
std::vector<std::pair<const Object*, Object*>> pairs;

/// For each owner slot, the place in `pairs` that it had last. A stale place is told by not leading back.
std::vector<std::uint32_t> placeBySlot;

void Pair(const Object& original, Object& copy)
{
    const std::uint32_t slot = original.GetOwnerId().slot;
    if (slot >= placeBySlot.size())
        placeBySlot.resize(slot * 2);
    placeBySlot[slot] = static_cast<std::uint32_t>(pairs.size());
    pairs.emplace_back(&original, &copy);
}

// Gives the copy's id for an original in the tree, and any other id unchanged. If slot 7 still
// says place 3 from an earlier copy while `pairs` now holds two entries, 3 is out of range and the
// id stays; a stale place within range fails the comparison of ids.
OwnerId CopyOf(OwnerId id)
{
    const std::size_t place = id.slot < placeBySlot.size() ? placeBySlot[id.slot] : pairs.size();
    const bool isInTree = place < pairs.size() && pairs[place].first->GetOwnerId() == id;
    return isInTree ? pairs[place].second->GetOwnerId() : id;
}

void CopyFields()
{
    for (const auto& [original, copy] : pairs)
        CopyValue(copy->GetType(), InstanceOf(*copy), InstanceOf(*original), &CopyOf);
}

/// `top` is the root of the copy, which may itself lie inside the original.
SceneObject& CopyTree(const SceneObject& original, Scene& scene, Transform* parent, const SceneObject* top)
{
    const Transform& transform = original.GetTransform();
    SceneObject& copy = SceneObject::CreateDormant(original.Name(), scene, parent, transform.GetType());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    copy.SetActiveDormant(original.IsActiveSelf());
    copy.TakeContentFileOf(original);

    Pair(original, copy);
    Pair(transform, copy.GetTransform());
    // The first component is the transform, which `CreateDormant` has already made.
    for (const auto& component : original.Components().subspan(1))
        Pair(*component, copy.AddDormant(component->GetType()));

    top = top ? top : &copy;
    copy.GetTransform().ReserveChildren(transform.ChildCount());
    for (int i = 0; i < transform.ChildCount(); ++i) {
        // When the new parent lies inside the original, the copy shows up among the children being
        // walked. Cloning A under its own child B would otherwise copy the copy without end.
        if (const SceneObject& child = transform.Child(i).GetSceneObject(); &child != top)
            CopyTree(child, scene, &copy.GetTransform(), top);
    }
    return copy;
}

Asset& CloneAsset(const Asset& original)
{
    Asset& copy = AssetStore::Add(original.GetType(), original.Name() + CloneSuffix, {}, original.ContentFile());
    pairs.clear();
    // Paired with itself, so that an asset's reference to itself leads to the copy.
    Pair(original, copy);
    CopyFields();
    AssetStore::NotifyLoaded(copy);
    return copy;
}

} // namespace

SceneObject& Cloning::CloneDormant(const SceneObject& original, Scene& scene, Transform* parent)
{
    pairs.clear();
    SceneObject& copy = CopyTree(original, scene, parent, nullptr);
    CopyFields();
    return copy;
}

Object& Cloning::Clone(const Object& original, Ref<Transform> parent, const Pose* worldPose)
{
    if (const auto* asset = dynamic_cast<const Asset*>(&original))
        return CloneAsset(*asset);

    const auto* component = dynamic_cast<const Component*>(&original);
    const SceneObject& top = component ? component->GetSceneObject() : static_cast<const SceneObject&>(original);
    SceneObject& copy =
        CloneDormant(top, parent ? parent->GetSceneObject().GetScene() : Scenes::Active(), parent.Get());
    // Looked up before `Wake`, whose hooks may clone something else and so replace `pairs`. For a
    // component this finds its counterpart in the copied object.
    Object& result = *Ref<Object>::FromId(CopyOf(original.GetOwnerId()));

    copy.SetName(top.Name() + CloneSuffix);
    if (worldPose) {
        copy.GetTransform().SetPosition(worldPose->position);
        copy.GetTransform().SetRotation(worldPose->rotation);
    }
    copy.Wake();
    return result;
}
