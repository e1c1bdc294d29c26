/*
 * Turns an object with one coroutine that waits for a frame or a fixed step, then adds a small
 * rotation. Play stops the earlier coroutine before it starts another, so two never turn the
 * object at once. The mode is read again on each pass, so a change needs no restart.
 */
#include "PlinkardTools/MenuManager/Animations/AutoRotator.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(AutoRotator);

namespace {

/// A direction, whose length does not matter; with none, nothing turns.
constexpr Range Axes{-1, 1};
/// Degrees a second: ten turns either way.
constexpr Range AngularSpeeds{-3600, 3600};

} // namespace

void AutoRotator::Describe(TypeBuilder<AutoRotator>& type)
{
    type.Field("_mode", &AutoRotator::_mode);
    type.Field("_axis", &AutoRotator::_axis).With(Axes);
    type.Field("_angularSpeed", &AutoRotator::_angularSpeed).With(AngularSpeeds);
    type.Field("_invert", &AutoRotator::_invert);
    type.Method("Play", &AutoRotator::Play);
    type.Method("Stop", &AutoRotator::Stop);
}

void AutoRotator::Play()
{
    Stop();
    _turn = StartRoutine(Turn());
}

Routine AutoRotator::Turn()
{
    while (true) {
        if (_mode == Modes::FixedTime)
            co_await FixedStep{};
        else
            co_await NextFrame{};

        const float degrees = _angularSpeed * (_mode == Modes::UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
        const Quat step = AngleAxis(_invert ? -degrees : degrees, _axis);
        // Multiplying on the right turns about the object's own axis, and normalizing keeps
        // rounding errors from building up.
        GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * step));
    }
}

} // namespace PlinkardTools::Menus::Animations
