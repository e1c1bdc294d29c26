/*
 * Runs a callback with a progress ratio each frame, and builds such callbacks for moving, scaling
 * and rotating a transform. The factories end in AlongCurve, which puts the curve between the
 * ratio and the change, so the ratio itself stays linear. Play hands Run to AnimationService as a
 * routine and keeps its handle for Stop. Run reads the public fields while it goes, so changes to
 * them take effect during play.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationLiteral.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

namespace {

using Shared = AnimationLiteral::Shared;

/// Gives `apply` the curve's value for as long as the target exists.
template <class Apply>
Shared AlongCurve(Transform& target, float duration, Curve curve, Apply apply)
{
    auto update = [curve = std::move(curve), apply](float ratio) { apply(curve.Evaluate(ratio)); };
    return std::make_shared<AnimationLiteral>(duration, Bind(&target, std::move(update)));
}

Vec3 PositionOf(const Transform& transform, bool local)
{
    return local ? transform.LocalPosition() : transform.Position();
}

void SetPosition(Transform& transform, Vec3 position, bool local)
{
    local ? transform.SetLocalPosition(position) : transform.SetPosition(position);
}

void SetRotation(Transform& transform, Quat rotation, bool local)
{
    local ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
}

/// The direction turns at a steady rate while the length changes at one.
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t)
{
    // When either vector has no direction there is nothing to turn, so the blend is a straight
    // line: from (0, 0, 0) to (0, 90, 0), t of 0.5 gives (0, 45, 0).
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0))
        return Math::LerpUnclamped(from, to, t);
    const Quat turn = glm::normalize(glm::slerp(Quat(), FromToRotation(from, to), t));
    // The length is blended apart from the direction: between (90, 0, 0) and (0, 180, 0), t of 0.5
    // gives length 135, where a straight blend would give about 101.
    return turn * Normalized(from) * Math::LerpUnclamped(glm::length(from), glm::length(to), t);
}

} // namespace

AnimationLiteral::AnimationLiteral(float duration, LitteralEventHandler updateCallback,
                                   AnimationPlayBackType playBackType)
    : UpdateCallback(std::move(updateCallback)), Duration(duration), PlayBackType(playBackType)
{}

Shared AnimationLiteral::Move(Transform& target, Vec3 to, float duration, Curve curve, bool local)
{
    // The start is read when the animation is made, not when it is played, so playing it later or
    // again begins from that same position.
    return Move(target, PositionOf(target, local), to, duration, std::move(curve), local);
}

Shared AnimationLiteral::Move(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve, bool local)
{
    return AlongCurve(target, duration, std::move(curve),
                      [=, &target](float t) { SetPosition(target, Math::LerpUnclamped(from, to, t), local); });
}

Shared AnimationLiteral::Move(Transform& target, const Transform& to, float duration, Curve curve, bool local)
{
    const Vec3 from = PositionOf(target, local);
    // AlongCurve watches only the target, so the goal needs its own check. If the goal goes, the
    // target stays where it last was, while the animation still runs out its time and calls its
    // end callback.
    return AlongCurve(target, duration, std::move(curve), [=, &target, goal = Ref(to.GetTransform())](float t) {
        if (goal)
            SetPosition(target, Math::LerpUnclamped(from, PositionOf(*goal, local), t), local);
    });
}

Shared AnimationLiteral::Scale(Transform& target, Vec3 to, float duration, Curve curve)
{
    return Scale(target, target.LocalScale(), to, duration, std::move(curve));
}

Shared AnimationLiteral::Scale(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve)
{
    return AlongCurve(target, duration, std::move(curve),
                      [=, &target](float t) { target.SetLocalScale(Math::LerpUnclamped(from, to, t)); });
}

Shared AnimationLiteral::Rotate(Transform& target, Vec3 to, float duration, Curve curve, bool local)
{
    return Rotate(target, local ? target.LocalEulerAngles() : target.EulerAngles(), to, duration, std::move(curve),
                  local);
}

Shared AnimationLiteral::Rotate(Transform& target, Vec3 from, Vec3 to, float duration, Curve curve, bool local)
{
    return AlongCurve(target, duration, std::move(curve),
                      [=, &target](float t) { SetRotation(target, FromEuler(SlerpUnclamped(from, to, t)), local); });
}

Shared AnimationLiteral::Rotate(Transform& target, Quat to, float duration, Curve curve, bool local)
{
    return Rotate(target, local ? target.LocalRotation() : target.Rotation(), to, duration, std::move(curve), local);
}

// Slerp takes the shorter way round: from 0 to 270 degrees about one axis, it turns back by 90.
// The Euler overloads do not shorten the turn.
Shared AnimationLiteral::Rotate(Transform& target, Quat from, Quat to, float duration, Curve curve, bool local)
{
    return AlongCurve(target, duration, std::move(curve),
                      [=, &target](float t) { SetRotation(target, glm::normalize(glm::slerp(from, to, t)), local); });
}

AnimationLiteral& AnimationLiteral::Play(float delay, Action onEnd)
{
    // Stopping the old run may release the reference that Run holds to this object.
    const auto keptAlive = shared_from_this();
    Stop();
    _routine = AnimationService::Play(Run(delay, std::move(onEnd)));
    return *this;
}

// The target stays as the last frame left it: there is no final update and no end callback.
AnimationLiteral& AnimationLiteral::Stop()
{
    AnimationService::Stop(_routine);
    return *this;
}

// Only the flag changes. The routine goes on waiting frame by frame with its timer held, though a
// start delay still counts down. Neither Play nor Stop clears the flag.
AnimationLiteral& AnimationLiteral::Pause()
{
    Paused = true;
    return *this;
}

AnimationLiteral& AnimationLiteral::Resume()
{
    Paused = false;
    return *this;
}

Routine AnimationLiteral::Run(float delay, Action onEnd)
{
    const auto keptAlive = shared_from_this();
    if (delay > 0) {
        UpdateCallback(0);
        co_await RealSeconds{delay};
    }

    float timer = 0;
    bool reversed = false;
    // A duration of 0 or less skips the loop, so nothing is divided by zero and the callback gets
    // just the final 1.
    while (timer < Duration) {
        if (!Paused) {
            UpdateCallback(reversed ? 1 - timer / Duration : timer / Duration);
            timer += Time::UnscaledDelta();
        }
        co_await NextFrame{};
        // The reset comes before the loop condition is tested, which keeps a repeating run going.
        // With a duration of 1 and frames of 0.25, PingPong gives 0, 0.25, 0.5, 0.75, then 1,
        // 0.75, 0.5, 0.25. Setting PlayOnce during play makes the current pass the last.
        if (timer >= Duration && PlayBackType != AnimationPlayBackType::PlayOnce) {
            timer = 0;
            reversed = PlayBackType == AnimationPlayBackType::PingPong && !reversed;
        }
    }
    UpdateCallback(1);
    if (onEnd)
        onEnd();
}

} // namespace PlinkardTools::Menus::Animations
