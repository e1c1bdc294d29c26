/*
 * Plays one animation asset on one element through a coroutine run by the caster. Play replaces
 * the running routine; each frame the new one turns elapsed time into progress, and Pose sends
 * that through the asset's curve to its modules. Once the element is gone, Pose does nothing and
 * the routine ends at its next step.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationInstance.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

namespace PlinkardTools::Menus::Animations {

namespace {

// The slot is emptied before the call, so the callback runs from a temporary and a second call
// finds nothing.
void CallOnce(Action& action)
{
    if (action)
        std::exchange(action, {})();
}

} // namespace

AnimationInstance::AnimationInitialState::AnimationInitialState(const RectTransform& rt)
    : _anchoredPosition(rt.AnchoredPosition()), _localPosition(rt.LocalPosition()), _localScale(rt.LocalScale()),
      _localRotation(rt.LocalRotation())
{}

bool AnimationInstance::AnimationInitialState::TryAddValue(std::string_view key, std::any value)
{
    return _otherValues.emplace(key, std::move(value)).second;
}

// The element's state is read here, once; playing again does not read it anew.
AnimationInstance::AnimationInstance(Component& caster, RectTransform& rt, AnimationSettings& settings)
    : _caster(caster), _rt(rt), _settings(settings), _initialState(rt)
{}

AnimationInstance& AnimationInstance::Play(float delay, Action endCallBack)
{
    const auto keptAlive = shared_from_this();
    _routine.Stop();
    if (_caster && _rt)
        _routine =
            _caster->StartRoutine(AnimationDefinition(delay > 0 ? delay : _settings->Delay(), std::move(endCallBack)));
    return *this;
}

AnimationInstance& AnimationInstance::Stop(bool restoreInitialState)
{
    // A listener to Stopped may drop the last outside reference while this still runs.
    const auto keptAlive = shared_from_this();
    _routine.Stop();
    if (_rt && restoreInitialState)
        _settings->RestoreToInitialState(*this);
    else
        Pose(1);
    Stopped.Raise();
    return *this;
}

// One routine plays every pass, so that a looping animation allocates nothing.
Routine AnimationInstance::AnimationDefinition(float delay, Action endCallBack)
{
    using enum AnimationSettings::AnimationPlayBackType;
    const auto keptAlive = shared_from_this();
    const bool isUnscaled = _settings->UnscaledDeltaTime();
    // A repeating animation reports its first pass only once the second has begun, so the callback may replace it.
    Action dueCallBack;

    while (true) {
        if (_settings->PlayBackType() == PingPong)
            _reversed = !_reversed;

        if (delay > 0) {
            if (!_settings->DelayBeforeFirstIteration())
                Pose(0);
            CallOnce(dueCallBack);
            if (isUnscaled)
                co_await RealSeconds{delay};
            else
                co_await Seconds{delay};
        }

        // With a duration of 0.5 and frames of 0.25, a forward pass poses 0 and 0.5 in the loop;
        // the exact end comes from the Pose after it.
        float timer = 0;
        do {
            if (!_rt)
                co_return;
            const float progress = Math::InverseLerp(0, _settings->Duration(), timer);
            Pose(_reversed ? 1 - progress : progress);
            timer += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            CallOnce(dueCallBack);
            co_await NextFrame{};
        } while (timer < _settings->Duration());
        Pose(_reversed ? 0 : 1);

        if (_settings->PlayBackType() == PlayOnce)
            break;
        // The exchange leaves endCallBack empty, so later passes have nothing to report.
        dueCallBack = std::exchange(endCallBack, {});
        // A delay passed to Play covers just the first pass.
        delay = _settings->Delay();
    }
    // Cleared first, so that a callback which calls Play does not stop the routine it is running
    // in.
    _routine = {};
    CallOnce(endCallBack);
}

void AnimationInstance::Pose(float progress) const
{
    if (_rt)
        _settings->UpdateCallback(*this, _settings->ValueFromCurve(progress));
}

} // namespace PlinkardTools::Menus::Animations
