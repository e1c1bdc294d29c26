#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(AnimationSettings);

namespace {

/// Seconds of a pass. Progress is time over duration, so a pass takes a moment at least.
constexpr Range PassDurations{0.001, Ranges::Duration.max};
/// Each number of the curve: a time along the pass, from 0 to 1, a weight of the modules' amounts, or a slope of that
/// weight. The game's own slopes reach 10; a weight in the thousands would fling a button off any screen for good.
constexpr Range CurveNumbers{-100, 100};

} // namespace

void AnimationSettings::Describe(TypeBuilder<AnimationSettings>& type)
{
    type.Field("_duration", &AnimationSettings::_duration).With(PassDurations);
    type.Field("_delay", &AnimationSettings::_delay).With(Ranges::Duration);
    type.Field("_curve", &AnimationSettings::_curve).With(CurveNumbers);
    type.Field("_playBackType", &AnimationSettings::_playBackType);
    type.Field("_delayBeforeFirstIteration", &AnimationSettings::_delayBeforeFirstIteration);
    type.Field("_unscaledDeltaTime", &AnimationSettings::_unscaledDeltaTime);
    // With none, it only takes its time.
    type.Field("_modules", &AnimationSettings::_modules).With(Optional{});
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
