/*
 * Stores a local pose and works out the world matrix and rotation from it when they are asked for.
 * Setters change the local fields and mark the cached world values stale; Refresh rebuilds them
 * through the parent. Setters that take world values first convert them into the parent's space.
 * The tree lives in `_parent` and in the list that Siblings() picks, which SetParent keeps in
 * step.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Scene/Internal/Lifecycle.h"
#include "Engine/Scene/Scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Of each axis. A world-space canvas takes a hundredth; a hundred times is already a giant.
constexpr Range Scales{0.001, 100};

// An axis of scale 0 gives 0 rather than infinity: (6, 4, 5) by (2, 0, 5) is (3, 0, 1).
Vec3 DivideOrZero(Vec3 vector, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
    return vector;
}

} // namespace

REGISTER_TYPE(Transform);

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Field("position", &Transform::_localPosition).With(Ranges::Position);
    type.Field("rotation", &Transform::_localRotation);
    // A scale of 0 has no inverse, and what lies under it could neither be placed nor touched.
    type.Field("scale", &Transform::_localScale).With(Scales);
}

void Transform::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    MarkStale();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale)
{
    _localRotation = rotation;
    _localScale = scale;
    SetLocalPosition(position);
}

Quat Transform::Rotation() const
{
    if (_isStale)
        Refresh();
    return _worldRotation;
}

Vec3 Transform::WorldScale() const
{
    // Taking the rotation out leaves the scale on the diagonal. An unscaled child turned 90
    // degrees about z under a parent scaled (2, 1, 1) gets (1, 2, 1).
    const glm::mat3 unrotated = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unrotated[0].x, unrotated[1].y, unrotated[2].z};
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetForward(Vec3 direction, Vec3 up)
{
    if (Normalized(direction) != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

void Transform::Rotate(Vec3 eulerDegrees)
{
    SetLocalRotation(glm::normalize(_localRotation * FromEuler(eulerDegrees)));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order: on an axis with position 1, scale 2 and
    // no rotation, 5 becomes (5 - 1) / 2 = 2.
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

Transform& Transform::Root()
{
    return _parent ? _parent->Root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep)
{
    if (parent == _parent.Get())
        return;
    // IsChildOf counts the transform itself, so that is refused as well; a loop would make Root()
    // recurse without end.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(fmt::format("{} cannot go under {}, which it holds", Path(), parent->Path()));

    // Measured while the old parent still holds; afterwards these would answer for the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Must come before the parent and the scene change, as they choose the list to leave.
    Detach();
    _parent = parent.Get();
    SceneObject& object = GetSceneObject();
    if (parent)
        object.JoinScene(parent->GetSceneObject().GetScene());
    Siblings().emplace_back(*this);
    MarkStale();

    if (keep == Keep::World) {
        _localPosition = parent ? parent->InverseTransformPoint(position) : position;
        _localScale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
        // Also marks the transform stale after the direct writes above.
        SetRotation(rotation);
    }
    OnAttached(keep);
    Lifecycle::Refresh(object);
    Lifecycle::NotifyParentChanged(object);
}

Ref<Transform> Transform::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    Ref<Transform> next;
    // An empty name means this transform, so "" finds itself and "a//b" equals "a/b".
    if (name.empty() || name == ".") {
        next = GetTransform();
    } else if (name == "..") {
        next = _parent;
    } else {
        const auto child = std::ranges::find_if(_children, [&](const auto& each) { return each->Name() == name; });
        next = child != _children.end() ? *child : nullptr;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const
{
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    // The index counts without this transform: moving A to 1 in A, B, C gives B, A, C.
    Detach();
    auto& siblings = Siblings();
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), *this);
}

std::vector<Ref<Transform>>& Transform::Siblings() const
{
    return _parent ? _parent->_children : GetSceneObject().GetScene()._roots;
}

void Transform::Detach()
{
    // From the back, where the short-lived objects are.
    auto& siblings = Siblings();
    // base() points one past the element found, hence the -1. The transform must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), Ref(*this)).base() - 1);
}

void Transform::Refresh() const
{
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (const Transform* parent = _parent.Get()) {
        // LocalToWorld() comes first, as the next line reads the parent's cached rotation without
        // checking whether it is stale.
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _worldRotation = parent->_worldRotation * _localRotation;
        parent->_hasFreshChild = true;
    }
    _isStale = false;
}

void Transform::MarkTreeStale()
{
    _isStale = true;
    // When no child has been refreshed since the last mark, the children are stale already and the
    // walk can stop here.
    if (!std::exchange(_hasFreshChild, false))
        return;
    for (const Ref<Transform>& child : _children)
        child->MarkStale();
}
