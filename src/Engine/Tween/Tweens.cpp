/*
 * Builds the ready-made transform tweens on `Custom` and `Property`, which read the start at the
 * first step and write a value at each one. Hops, turns and swings are templates over a getter and
 * setter, so the world and local versions share their arithmetic. Their lambdas capture by value,
 * because the job runs them long after the call that made it has returned.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Math/Random.h"

#include <cmath>

namespace {

/// Shakes are only seen, so they leave the game's generator alone.
RandomGenerator shakeSeeds;

template <auto Get, auto Set>
Tween Hop(Ref<Transform> target, Vec3 to, float height, int jumps, float duration)
{
    // No jumps or a negative count still gives one hop.
    const auto write = [to, height, count = static_cast<float>(std::max(jumps, 1))](Transform& self, Vec3 start,
                                                                                    float t) {
        // `hop` runs from 0 to 1 within each jump, and 4 * hop * (1 - hop) peaks at 1 halfway.
        // With 3 jumps of height 2, t = 0.5 gives hop 0.5 and a lift of 2. At t = 1 it is back at
        // 0, so the target lands on `to`.
        const float hop = glm::fract(t * count);
        (self.*Set)(Tweens::Between(start, to, t) + Axis::Up * (height * 4 * hop * (1 - hop)));
    };
    return Tweens::Custom(target, duration, Get, write).SetEase(Ease::Linear);
}

template <auto Get, auto Set>
Tween Turn(Ref<Transform> target, Quat to, float duration)
{
    return Tweens::Custom(target, duration, Get,
                          [to](Transform& self, Quat start, float t) { (self.*Set)(glm::slerp(start, to, t)); });
}

/// An offset that starts and ends at zero, and between them passes through `peak(0)`, `peak(1)`... ever more weakly.
template <auto Get, auto Set, class Peak>
Tween Swing(Ref<Transform> target, float duration, int vibrato, Peak peak)
{
    // At least two, so that there is a peak between the resting stops at both ends.
    const int swings = std::max(Math::FloorToInt(static_cast<float>(vibrato) * duration), 2);
    const auto offsetAt = [swings, peak](int stop) {
        // With 5 swings, stops 1 to 4 carry peaks 0 to 3 at weights 1, 0.8, 0.6 and 0.4, and stops
        // 0 and 5 are at rest.
        return stop <= 0 || stop >= swings ? Vec3() : peak(stop - 1) * (1 - static_cast<float>(stop - 1) / swings);
    };
    const auto write = [swings, offsetAt](Transform& self, Vec3 start, float t) {
        const float along = Math::Clamp01(t) * swings;
        // At the very end `along` equals `swings`. The limit keeps the last stretch in use, played
        // out in full, so the offset comes to exactly zero.
        const int stop = std::min(Math::FloorToInt(along), swings - 1);
        (self.*Set)(start + Tweens::Between(offsetAt(stop), offsetAt(stop + 1), Eased(Ease::OutQuad, along - stop)));
    };
    return Tweens::Custom(target, duration, Get, write).SetEase(Ease::Linear);
}

} // namespace

Tween Tweens::Move(Ref<Transform> target, Vec3 to, float duration)
{
    return Property<&Transform::Position, &Transform::SetPosition>(target, to, duration);
}

Tween Tweens::LocalMove(Ref<Transform> target, Vec3 to, float duration)
{
    return Property<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, duration);
}

Tween Tweens::Scale(Ref<Transform> target, Vec3 to, float duration)
{
    return Property<&Transform::LocalScale, &Transform::SetLocalScale>(target, to, duration);
}

Tween Tweens::Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration)
{
    return Hop<&Transform::Position, &Transform::SetPosition>(target, to, height, jumps, duration);
}

Tween Tweens::LocalJump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration)
{
    // The lift is added to the local position, so these hops rise along the parent's up axis.
    return Hop<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, height, jumps, duration);
}

Tween Tweens::Rotate(Ref<Transform> target, Quat to, float duration)
{
    return Turn<&Transform::Rotation, &Transform::SetRotation>(target, to, duration);
}

Tween Tweens::LocalRotate(Ref<Transform> target, Quat to, float duration)
{
    return Turn<&Transform::LocalRotation, &Transform::SetLocalRotation>(target, to, duration);
}

Tween Tweens::LookAt(Ref<Transform> target, Vec3 point, float duration)
{
    using Ends = std::pair<Quat, Quat>;
    // Both ends are fixed at the first step, from where the target stands then; moving it later
    // does not change the aim. If it is already at the point there is no direction, and it keeps
    // its rotation.
    const auto read = [point](Transform& self) {
        const Vec3 direction = Normalized(point - self.Position());
        return Ends(self.Rotation(), direction == Vec3() ? self.Rotation() : LookRotation(direction));
    };
    return Custom(target, duration, read, [](Transform& self, const Ends& ends, float t) {
        self.SetRotation(glm::slerp(ends.first, ends.second, t));
    });
}

Tween Tweens::LocalRotateBy(Ref<Transform> target, Vec3 degrees, float duration)
{
    // Angles are added, not interpolated as quaternions, which would lose whole turns: 720 degrees
    // at t = 0.25 adds 180.
    return Custom(target, duration, &Transform::LocalEulerAngles,
                  [degrees](Transform& self, Vec3 start, float t) { self.SetLocalEulerAngles(start + degrees * t); });
}

Tween Tweens::PunchScale(Ref<Transform> target, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // Even peaks go out, odd ones to the other side. With elasticity 0.5 and 5 swings, a punch of
    // 1 gives 1, -0.4, 0.6 and -0.2. Elasticity 0 returns to rest between the outward swings.
    const auto peak = [=](int index) { return index % 2 == 0 ? punch : punch * -Math::Clamp01(elasticity); };
    return Swing<&Transform::LocalScale, &Transform::SetLocalScale>(target, duration, vibrato, peak);
}

Tween Tweens::Shake(Ref<Transform> target, Vec3 strength, float duration, int vibrato)
{
    // The seed is drawn once, and each peak is worked out from it and its index. `Swing` asks for
    // the same peaks again at every step, so they must not change between calls; a restart also
    // repeats the same jolts.
    const auto peak = [strength, seed = std::uint64_t{shakeSeeds.NextBits()}](int index) {
        return strength * RandomGenerator(seed + index).OnUnitSphere();
    };
    return Swing<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, duration, vibrato, peak);
}
