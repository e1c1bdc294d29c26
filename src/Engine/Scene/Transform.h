#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// What stays as it is when a transform gets a new parent.
enum class Keep { World, Local };

/// Where a scene object is, and its place in the hierarchy. Every scene object has exactly one.
/// Content sets "position", "rotation" (Euler angles) and "scale", all local.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }

    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    /// Exact unless a rotated child lies under an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// A zero direction, or a target at its own position, changes nothing.
    void SetForward(Vec3 direction, Vec3 up = Axis::Up);
    void LookAt(Vec3 target, Vec3 up = Axis::Up) { SetForward(target - Position(), up); }

    /// Turns about its own axes.
    void Rotate(Vec3 eulerDegrees);

    const Mat4& LocalToWorld() const
    {
        if (_isStale)
            Refresh();
        return _localToWorld;
    }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    Ref<Transform> Parent() const { return _parent; }
    Transform& Root();

    /// Becomes the last child of `parent` and joins its scene; with none, a root of its present scene.
    /// Throws `std::invalid_argument` for a parent that lies below it.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);

    /// In sibling order. Copy it before a loop that adds, moves or reorders children.
    const std::vector<Ref<Transform>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    void ReserveChildren(int count) { _children.reserve(count); }
    /// Throws `std::out_of_range`.
    Transform& Child(int index) const { return *_children.at(index); }

    /// Follows names: "Arm/Hand", with "." for itself and ".." for a parent.
    Ref<Transform> Find(std::string_view path) const;

    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int SiblingIndex() const;
    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    void OnFieldsChanged() override { MarkStale(); }

protected:
    /// For a subclass that derives something from its placement: the local position has been set from outside.
    virtual void OnLocalPositionSet() {}
    /// It has been put under another parent, active or not, and its local values are settled.
    virtual void OnAttached(Keep /*keep*/) {}

private:
    friend class SceneObject;
    friend class Destruction;
    friend class Scene;

    std::vector<Ref<Transform>>& Siblings() const;
    void Detach();
    void Refresh() const;

    void MarkStale()
    {
        // All below a stale transform are stale already.
        if (!_isStale)
            MarkTreeStale();
    }

    void MarkTreeStale();

    Vec3 _localPosition;
    mutable bool _isStale = true;
    /// False when every child is known to be stale, which spares a moving parent the visit to each.
    mutable bool _hasFreshChild = false;
    Quat _localRotation;
    Vec3 _localScale{1};
    Ref<Transform> _parent;
    std::vector<Ref<Transform>> _children;
    mutable Quat _worldRotation;
    mutable Mat4 _localToWorld;
};

inline void Transform::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    MarkStale();
    OnLocalPositionSet();
}
