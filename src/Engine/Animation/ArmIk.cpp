#include "Engine/Animation/ArmIk.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

Roster<ArmIk> arms;

const FrameSystem armSystem(FramePhase::InverseKinematics, [] { arms.ForEach([](ArmIk& arm) { arm.Solve(); }); });

/// From a bone to a point of the world, in the space of the bone's parent. Working there keeps the arm right on a
/// character that is mirrored or squashed.
Vec3 Towards(const Transform& bone, Vec3 world)
{
    const Ref<Transform> parent = bone.Parent();
    return (parent ? parent->InverseTransformPoint(world) : world) - bone.LocalPosition();
}

void Swing(Transform& bone, const Transform& tip, Vec3 direction)
{
    const Quat turn = FromToRotation(Towards(bone, tip.Position()), direction);
    bone.SetLocalRotation(glm::normalize(turn * bone.LocalRotation()));
}

/// The first of the hints that has a side to it, made square to the line.
Vec3 SideOf(Vec3 line, std::initializer_list<Vec3> hints)
{
    constexpr float LeastSine = 0.01f;
    for (const Vec3& hint : hints) {
        const Vec3 direction = Normalized(hint);
        const Vec3 side = direction - line * glm::dot(direction, line);
        if (glm::length(side) > LeastSine)
            return glm::normalize(side);
    }
    return {};
}

} // namespace

REGISTER_TYPE(ArmIk);

void ArmIk::Describe(TypeBuilder<ArmIk>& type)
{
    type.Field("upperArm", &ArmIk::upperArm).With(Required{});
    type.Field("forearm", &ArmIk::forearm).With(Required{});
    type.Field("hand", &ArmIk::hand).With(Required{});
    // The character that holds the arm aims it, so content leaves it out.
    type.Field("target", &ArmIk::target).With(Optional{});
    type.Field("bendGoal", &ArmIk::bendGoal).With(Optional{});
    type.Field("elbowDirection", &ArmIk::elbowDirection).With(Ranges::Direction);
    type.Field("turnsHand", &ArmIk::turnsHand);
    type.Field("handRotation", &ArmIk::handRotation);
}

void ArmIk::OnEnable()
{
    arms.Add(*this);
}

void ArmIk::OnDisable()
{
    arms.Remove(*this);
}

void ArmIk::Solve() const
{
    if (!target || !upperArm || !forearm || !hand)
        return;

    const Vec3 goal = target->Position();
    const Vec3 toGoal = Towards(*upperArm, goal);
    const Vec3 toElbow = Towards(*upperArm, forearm->Position());
    const float upper = glm::length(toElbow);
    const float lower = glm::distance(toElbow, Towards(*upperArm, hand->Position()));
    const float reach = glm::length(toGoal);

    if (upper * reach > 0) {
        const Vec3 line = toGoal / reach;
        const Vec3 toBendGoal = bendGoal ? Towards(*upperArm, bendGoal->Position()) : Vec3(0);
        const Vec3 side = SideOf(line, {toBendGoal, elbowDirection, Axis::Right, Axis::Up});
        // The law of cosines, for the angle at the shoulder.
        const float cosine =
            std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0f, 1.0f);
        Swing(*upperArm, *forearm, line * cosine + side * std::sqrt(1 - cosine * cosine));
        Swing(*forearm, *hand, Towards(*forearm, goal));
    }
    if (turnsHand)
        hand->SetRotation(target->Rotation() * handRotation);
}
