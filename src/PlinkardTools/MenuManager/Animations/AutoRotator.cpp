#include "PlinkardTools/MenuManager/Animations/AutoRotator.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(AutoRotator);

void AutoRotator::Describe(TypeBuilder<AutoRotator>& type)
{
    type.Field("_mode", &AutoRotator::_mode);
    type.Field("_axis", &AutoRotator::_axis);
    type.Field("_angularSpeed", &AutoRotator::_angularSpeed);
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
        GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * step));
    }
}

} // namespace PlinkardTools::Menus::Animations
