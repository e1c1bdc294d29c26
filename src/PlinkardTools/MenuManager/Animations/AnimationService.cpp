/*
 * Keeps the register of playing animations and hosts their routines on one scene object, made when
 * first needed. Playing an asset stops what the element already plays, builds an instance,
 * registers it and starts it; the instance leaves the register when it is stopped or, if it plays
 * once, when it ends. Sequences come back through the same path for each step. The register is
 * static and outlives any one host, while canvas group fades are tracked by the host itself.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

namespace PlinkardTools::Menus::Animations {

namespace {

bool ExistsOrWarn(Ref<RectTransform> rt)
{
    if (!rt)
        Log::Warning("Trying to animate a null RectTransform...");
    return static_cast<bool>(rt);
}

Routine DelayingAction(Action action, float delay)
{
    // Without an action the routine ends at once and does not wait out the delay.
    if (!action)
        co_return;
    co_await Seconds{delay};
    action();
}

Routine Fading(Ref<CanvasGroup> group, float from, float to, float duration, Action onEnd)
{
    const double start = Time::Now();
    // A duration of 0 fails this test at once, so the division is never reached and the alpha goes
    // straight to its end value. Fading from 1 to 0 over 2 seconds, the alpha is 0.75 after 0.5.
    // If the group goes, the end callback is not called.
    while (group && Time::Now() < start + duration) {
        group->SetAlpha(Math::Lerp(from, to, static_cast<float>(Time::Now() - start) / duration));
        co_await NextFrame{};
    }
    if (!group)
        co_return;
    group->SetAlpha(to);
    if (onEnd)
        onEnd();
}

} // namespace

REGISTER_TYPE(AnimationService);

Ref<AnimationService> AnimationService::Instance()
{
    // A host on its way out is replaced too, so that no routine is started on an object about to
    // vanish.
    if (!_instance || _instance->IsBeingDestroyed() || _instance->GetSceneObject().IsBeingDestroyed())
        _instance = Create();
    return _instance;
}

Ref<AnimationService> AnimationService::Create()
{
    const Ref<SceneObject> host = SceneObject::Create(std::string(INSTANCE_NAME));
    if (MenuManager::Exists())
        host->GetTransform().SetParent(MenuManager::Instance()->GetTransform(), Keep::Local);
    return host->AddComponent<AnimationService>();
}

std::shared_ptr<AnimationInstance> AnimationService::Play(Ref<RectTransform> rt, Ref<AnimationSettings> animationToPlay,
                                                          Action endCallBack)
{
    return Play(rt, animationToPlay, 0, std::move(endCallBack));
}

std::shared_ptr<AnimationInstance> AnimationService::Play(Ref<RectTransform> rt, Ref<AnimationSettings> animationToPlay,
                                                          float delay, Action endCallBack)
{
    if (!ExistsOrWarn(rt))
        return nullptr;
    if (!animationToPlay) {
        Log::Warning("Trying to play a null AnimationSetting...");
        return nullptr;
    }

    // A listener to the old animation's stop may itself start another.
    while (IsAnimated(rt))
        Stop(rt);
    // A routine whose element has gone ends without any callback, so nothing else would take its
    // instance off the register.
    std::erase_if(_animationInstances, [](const auto& instance) { return !instance->Rt(); });

    // Made only after the old animation has stopped, so the initial state it records is the pose
    // that the stop left behind.
    auto instance = animationToPlay->InstanceFromSettings(*Instance(), *rt);
    _animationInstances.push_back(instance);
    // The instance owns both of the callbacks that hold this pointer.
    const auto unregister = [registered = instance.get()] { Unregister(registered); };
    // A shared pointer in this listener would make the instance own itself through its own event
    // and never be freed.
    instance->Stopped.Add(&Owner::Process(), unregister);
    // Stop does not call the end callback, so a single pass needs both ways off the register. It
    // unregisters before calling the caller's action, which can then start another animation on
    // the element without stopping this finished one. A repeating animation is still playing when
    // its callback comes, so it stays registered.
    if (animationToPlay->PlayBackType() == AnimationSettings::AnimationPlayBackType::PlayOnce) {
        endCallBack = [unregister, then = std::move(endCallBack)] {
            unregister();
            if (then)
                then();
        };
    }
    instance->Play(delay, std::move(endCallBack));
    return instance;
}

std::shared_ptr<AnimationSequence> AnimationService::Play(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                                          Action endCallBack)
{
    // Sized before the list is moved away below. Three assets give two empty callbacks and then
    // endCallBack; an empty list has no back to assign, and the overload called next warns about
    // it.
    std::vector<Action> endCallBacks(animationsToPlay.size());
    if (!endCallBacks.empty())
        endCallBacks.back() = std::move(endCallBack);
    return Play(rt, std::move(animationsToPlay), std::move(endCallBacks));
}

std::shared_ptr<AnimationSequence> AnimationService::Play(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                                          std::vector<Action> endCallBacks)
{
    if (!ExistsOrWarn(rt))
        return nullptr;
    if (animationsToPlay.empty()) {
        Log::Warning("Trying to play a null AnimationSetting sequence...");
        return nullptr;
    }
    auto sequence = std::make_shared<AnimationSequence>(rt, std::move(animationsToPlay), std::move(endCallBacks));
    sequence->Play();
    return sequence;
}

void AnimationService::Stop(Ref<RectTransform> rt)
{
    const auto found = std::ranges::find(_animationInstances, rt, &AnimationInstance::Rt);
    if (found == _animationInstances.end())
        return;
    // Copied out because the erase ends the iterator and may drop the last other reference.
    const auto instance = *found;
    // Off the register before it stops, so that a Stopped listener finds the element free and can
    // play something new on it.
    _animationInstances.erase(found);
    instance->Stop();
}

void AnimationService::Stop(const std::shared_ptr<AnimationInstance>& instance)
{
    // The instance serves only to name the element; what stops is whichever instance is registered
    // for it.
    if (instance)
        Stop(instance->Rt());
}

void AnimationService::StopAllAnimations()
{
    // Each stop erases from the register, so the loop walks a copy. Animations that listeners
    // start meanwhile are not in that copy.
    for (const auto& instance : std::vector(_animationInstances))
        Stop(instance);
}

bool AnimationService::IsAnimated(Ref<RectTransform> rt)
{
    return std::ranges::find(_animationInstances, rt, &AnimationInstance::Rt) != _animationInstances.end();
}

std::vector<std::shared_ptr<AnimationInstance>>
AnimationService::InstancesPlayingSetting(Ref<AnimationSettings> setting)
{
    auto playing = _animationInstances;
    std::erase_if(playing, [&](const auto& instance) { return instance->Settings() != setting; });
    return playing;
}

void AnimationService::Unregister(const AnimationInstance* instance)
{
    // Matched by address and not by element, so a newer animation on the same element stays. After
    // a Stop by the service the entry is already gone and this does nothing.
    std::erase_if(_animationInstances, [&](const auto& registered) { return registered.get() == instance; });
}

RoutineHandle AnimationService::Play(Routine routine)
{
    return Instance()->StartRoutine(std::move(routine));
}

RoutineHandle AnimationService::ActionIn(Action action, float delay)
{
    return Play(DelayingAction(std::move(action), delay));
}

void AnimationService::FadeIn(Ref<CanvasGroup> group, float duration, Action onEnd)
{
    Fade(group, INVISIBLE, VISIBLE, duration, std::move(onEnd));
}

void AnimationService::FadeOut(Ref<CanvasGroup> group, float duration, Action onEnd)
{
    Fade(group, VISIBLE, INVISIBLE, duration, std::move(onEnd));
}

void AnimationService::Fade(Ref<CanvasGroup> group, float from, float to, float duration, Action onEnd)
{
    // The old fade must end first, or two routines would write the same alpha every frame. Its end
    // callback is dropped. The new fade begins at `from`, whatever alpha the group has by then.
    for (const CanvasGroupInfo& info : _playingCanvasGroups) {
        if (info.group == group)
            info.fade.Stop();
    }
    // Entries whose handle no longer holds a routine, for any group, are cleared here, so the list
    // does not grow with every fade.
    std::erase_if(_playingCanvasGroups, [](const CanvasGroupInfo& info) { return !info.fade; });

    const RoutineHandle fade = StartRoutine(Fading(group, from, to, duration, std::move(onEnd)));
    _playingCanvasGroups.push_back({group, fade});
}

} // namespace PlinkardTools::Menus::Animations
