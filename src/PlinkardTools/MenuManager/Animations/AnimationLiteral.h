#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

namespace PlinkardTools::Menus::Animations {

/// An animation written in code: a callback that gets the progress every frame, in unscaled time. It is always
/// shared, and keeps itself alive while it plays.
///
///     AnimationLiteral::Scale(icon, Vec3(2), 0.3f, Curve::EaseInOut())->Play();
class AnimationLiteral final : public std::enable_shared_from_this<AnimationLiteral> {
public:
    using LitteralEventHandler = std::function<void(float ratio)>;
    using AnimationPlayBackType = AnimationSettings::AnimationPlayBackType;
    using Shared = std::shared_ptr<AnimationLiteral>;

    AnimationLiteral(float duration, LitteralEventHandler updateCallback,
                     AnimationPlayBackType playBackType = AnimationPlayBackType::PlayOnce);

    /// Without a `from`, these start from where the target is now. They follow the curve beyond 0 and 1.
    static Shared Move(Transform& target, Vec3 to, float duration, Curve curve, bool local = true);
    static Shared Move(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve, bool local = true);
    /// Follows `to` as it moves.
    static Shared Move(Transform& target, const Transform& to, float duration, Curve curve, bool local = true);
    static Shared Scale(Transform& target, Vec3 to, float duration, Curve curve);
    static Shared Scale(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve);
    /// Euler angles, swung from one to the other as vectors.
    static Shared Rotate(Transform& target, Vec3 to, float duration, Curve curve, bool local = true);
    static Shared Rotate(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve, bool local = true);
    static Shared Rotate(Transform& target, Quat to, float duration, Curve curve, bool local = true);
    static Shared Rotate(Transform& target, Quat from, Quat to, float duration, Curve curve, bool local = true);

    /// One that repeats runs until it is stopped, and never calls `onEnd`.
    AnimationLiteral& Play(Action onEnd = {}) { return Play(0, std::move(onEnd)); }
    AnimationLiteral& Play(float delay, Action onEnd = {});
    AnimationLiteral& Stop();
    AnimationLiteral& Pause();
    AnimationLiteral& Resume();

    LitteralEventHandler UpdateCallback;
    float Duration;
    AnimationPlayBackType PlayBackType;
    bool Paused = false;

private:
    Routine Run(float delay, Action onEnd);

    RoutineHandle _routine;
};

} // namespace PlinkardTools::Menus::Animations
