#pragma once

#include "Engine/Scene/Transform.h"

/// Bends an arm so that its hand is at a target, after the animators and the late hooks, while it is enabled.
/// Towards a target that is out of reach the arm points straight.
class ArmIk final : public Component {
public:
    static void Describe(TypeBuilder<ArmIk>& type);

    /// Does nothing without a target and all three bones.
    void Solve() const;

    /// Each lies under the one before.
    Ref<Transform> upperArm;
    Ref<Transform> forearm;
    Ref<Transform> hand;

    Ref<Transform> target;
    /// The elbow points towards it. Without one, or with one in line with the arm, it points along `elbowDirection`.
    Ref<Transform> bendGoal;
    /// In the space of the upper arm's parent.
    Vec3 elbowDirection{0, -1, -0.5f};

    /// Whether the hand also takes the target's rotation, turned by `handRotation`.
    bool turnsHand = true;
    Quat handRotation;

private:
    void OnEnable() override;
    void OnDisable() override;
};
