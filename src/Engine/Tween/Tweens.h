#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Math.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TweenJob.h"
#include "Engine/Tween/TweenSequence.h"

/// Starts tweens. Durations are seconds. All but `Value` start from what they find at their first step.
namespace Tweens {

/// The general form: `read(target)` gives the start once, and `write(target, start, progress)` shows each step.
template <class T, class Read, class Write>
Tween Custom(Ref<T> target, float duration, Read read, Write write)
{
    struct Job final : TweenJob {
        Job(Ref<T> target, float duration, Read read, Write write)
            : TweenJob(target, duration), _read(std::move(read)), _write(std::move(write))
        {}

        void Begin(Owner& target) override { _start = std::invoke(_read, static_cast<T&>(target)); }
        void Apply(Owner& target, float progress) override { _write(static_cast<T&>(target), _start, progress); }

        Read _read;
        Write _write;
        std::decay_t<std::invoke_result_t<Read, T&>> _start{};
    };
    return TweenJob::Start(std::make_unique<Job>(target, duration, std::move(read), std::move(write)));
}

/// Exactly `to` at the end, which interpolation alone can miss by rounding.
template <class V>
V Between(const V& from, const V& to, float progress)
{
    return progress == 1 ? to : Math::LerpUnclamped(from, to, progress);
}

/// Hands each step's value to a method of `owner`, or to a lambda that lives no longer than `owner`.
template <std::derived_from<Owner> T, class V, class Handler>
Tween Value(T* owner, V from, std::type_identity_t<V> to, float duration, Handler handler)
{
    static_assert(!std::is_integral_v<V>, "Write the start value as a float");
    return Custom(
        Ref(owner), duration, [from](T&) { return from; },
        [to, handler](T& self, const V& start, float t) { InvokeHandler(self, handler, Between(start, to, t)); });
}

/// `Property<&UIImage::FillAmount, &UIImage::SetFillAmount>(image, 1.0f, duration)`.
template <auto Get, auto Set, class T, class V>
Tween Property(Ref<T> target, V to, float duration)
{
    return Custom(
        target, duration, [](T& self) { return std::invoke(Get, self); },
        [to](T& self, const V& start, float t) { std::invoke(Set, self, Between(start, to, t)); });
}

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween Tint(Ref<T> target, Color to, float duration)
{
    return Property<&T::GetColor, &T::SetColor>(target, to, duration);
}

/// For anything with `Alpha` and `SetAlpha`, or with a colour.
template <class T>
Tween Fade(Ref<T> target, float to, float duration)
{
    if constexpr (requires { target->SetAlpha(to); }) {
        return Property<&T::Alpha, &T::SetAlpha>(target, to, duration);
    } else {
        return Custom(
            target, duration, [](T& self) { return self.GetColor().a; },
            [to](T& self, float start, float t) { self.SetColor(self.GetColor().WithAlpha(Between(start, to, t))); });
    }
}

Tween Move(Ref<Transform> target, Vec3 to, float duration);
Tween LocalMove(Ref<Transform> target, Vec3 to, float duration);
Tween Scale(Ref<Transform> target, Vec3 to, float duration);

/// Moves in parabolic hops that rise `height` above the straight line. Linear by default.
Tween Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration);
Tween LocalJump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration);

/// These turn the short way round.
Tween Rotate(Ref<Transform> target, Quat to, float duration);
Tween LocalRotate(Ref<Transform> target, Quat to, float duration);
Tween LookAt(Ref<Transform> target, Vec3 point, float duration);

/// Adds to the local Euler angles, so it keeps its direction and may go beyond a full turn.
Tween LocalRotateBy(Ref<Transform> target, Vec3 degrees, float duration);

/// Swings out by `punch` and settles where it began. `vibrato` is swings per second; `elasticity`, from 0 to 1, is
/// how far it swings to the other side.
Tween PunchScale(Ref<Transform> target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jolts the local position by up to `strength` on each axis, `vibrato` times a second, and settles where it began.
Tween Shake(Ref<Transform> target, Vec3 strength, float duration, int vibrato = 10);

} // namespace Tweens
