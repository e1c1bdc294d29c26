#pragma once

#include "Engine/Core/Math/Curve.h"
#include "PlinkardTools/MenuManager/Animations/AnimationInstance.h"
#include "PlinkardTools/MenuManager/Animations/AnimationModule.h"

namespace PlinkardTools::Menus::Animations {

/// One UI animation: how long a pass takes, the curve that it follows and the modules that it drives.
///
///     { "type": "AnimationSettings", "_duration": 0.3, "_modules": [{ "type": "AnimationFadeModule" }] }
class AnimationSettings final : public Asset {
public:
    enum class AnimationPlayBackType { PlayOnce, Loop, PingPong };
    enum class AnimationDirection { In, Out };

    static void Describe(TypeBuilder<AnimationSettings>& type);

    /// Short for `AnimationService::Play`.
    std::shared_ptr<AnimationInstance> Play(Ref<RectTransform> rt, Action onEnd = {});
    std::shared_ptr<AnimationInstance> Play(Ref<RectTransform> rt, float overrideDelay, Action onEnd = {});

    AnimationPlayBackType PlayBackType() const { return _playBackType; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    /// Whether the element is left alone during the delay; otherwise it waits in the start pose.
    bool DelayBeforeFirstIteration() const { return _delayBeforeFirstIteration; }
    bool UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float ValueFromCurve(float ratio) const { return _curve.Evaluate(ratio); }

    void AddModule(Ref<AnimationModule> module) { _modules.push_back(module); }

    /// An instance that has noted the element's present state, and is not yet playing.
    std::shared_ptr<AnimationInstance> InstanceFromSettings(Component& caster, RectTransform& rt);
    void UpdateCallback(const AnimationInstance& instance, float ratio) const;
    void RestoreToInitialState(const AnimationInstance& instance) const;

private:
    float _duration = 1;
    float _delay = 0;
    Curve _curve = Curve::EaseInOut();
    AnimationPlayBackType _playBackType = AnimationPlayBackType::PlayOnce;
    bool _delayBeforeFirstIteration = false;
    bool _unscaledDeltaTime = true;
    std::vector<Ref<AnimationModule>> _modules;
};

} // namespace PlinkardTools::Menus::Animations
