#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(AnimationSettings);

void AnimationSettings::Describe(TypeBuilder<AnimationSettings>& type)
{
    type.Field("_duration", &AnimationSettings::_duration);
    type.Field("_delay", &AnimationSettings::_delay);
    type.Field("_curve", &AnimationSettings::_curve);
    type.Field("_playBackType", &AnimationSettings::_playBackType);
    type.Field("_delayBeforeFirstIteration", &AnimationSettings::_delayBeforeFirstIteration);
    type.Field("_unscaledDeltaTime", &AnimationSettings::_unscaledDeltaTime);
    type.Field("_modules", &AnimationSettings::_modules);
    type.Check(&AnimationSettings::Check);
}

void AnimationSettings::Check() const
{
    constexpr float MinDuration = 0.001f;
    if (_duration < MinDuration)
        throw std::invalid_argument(fmt::format("_duration must be at least {}", MinDuration));
    if (_delay < 0)
        throw std::invalid_argument("_delay must not be negative");
}

std::shared_ptr<AnimationInstance> AnimationSettings::Play(Ref<RectTransform> rt, Action onEnd)
{
    return AnimationService::Play(rt, Ref(this), std::move(onEnd));
}

std::shared_ptr<AnimationInstance> AnimationSettings::Play(Ref<RectTransform> rt, float overrideDelay, Action onEnd)
{
    return AnimationService::Play(rt, Ref(this), overrideDelay, std::move(onEnd));
}

std::shared_ptr<AnimationInstance> AnimationSettings::InstanceFromSettings(Component& caster, RectTransform& rt)
{
    auto instance = std::make_shared<AnimationInstance>(caster, rt, *this);
    for (const Ref<AnimationModule> module : _modules) {
        if (module)
            module->AddToInstance(*instance);
    }
    return instance;
}

void AnimationSettings::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    for (const Ref<AnimationModule> module : _modules) {
        if (module)
            module->UpdateCallback(instance, ratio);
    }
}

void AnimationSettings::RestoreToInitialState(const AnimationInstance& instance) const
{
    for (const Ref<AnimationModule> module : _modules) {
        if (module)
            module->RestoreToInitialState(instance);
    }
}

} // namespace PlinkardTools::Menus::Animations
