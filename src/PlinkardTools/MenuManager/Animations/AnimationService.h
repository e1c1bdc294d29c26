#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSequence.h"

namespace PlinkardTools::Menus::Animations {

/// Plays animation assets on UI elements, one at a time on each, and hosts routines for code that has no component
/// of its own or must outlast its object's deactivation.
class AnimationService final : public Component {
public:
    static constexpr std::string_view INSTANCE_NAME = "[Animation Service]";
    static constexpr float VISIBLE = 1;
    static constexpr float INVISIBLE = 0;

    /// The host, made on first use.
    static Ref<AnimationService> Instance();

    /// Stops what plays on the element first. `endCallBack` comes after the first pass; a delay of 0 means the
    /// asset's own. Without an element or an asset, these warn and return null.
    static std::shared_ptr<AnimationInstance> Play(Ref<RectTransform> rt, Ref<AnimationSettings> animationToPlay,
                                                   Action endCallBack = {});
    static std::shared_ptr<AnimationInstance> Play(Ref<RectTransform> rt, Ref<AnimationSettings> animationToPlay,
                                                   float delay, Action endCallBack = {});

    /// Plays the assets in turn, with a callback for the end of the last or one for each.
    static std::shared_ptr<AnimationSequence> Play(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                                   Action endCallBack = {});
    static std::shared_ptr<AnimationSequence> Play(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                                   std::vector<Action> endCallBacks);

    /// The element jumps to its end pose, and the end callback is not called.
    static void Stop(Ref<RectTransform> rt);
    static void Stop(const std::shared_ptr<AnimationInstance>& instance);
    static void StopAllAnimations();

    static bool IsAnimated(Ref<RectTransform> rt);
    static std::vector<std::shared_ptr<AnimationInstance>> InstancesPlayingSetting(Ref<AnimationSettings> setting);

    static RoutineHandle Play(Routine routine);
    static void Stop(RoutineHandle routine) { routine.Stop(); }
    /// After that much scaled time.
    static RoutineHandle ActionIn(Action action, float delay);

    /// From 0 to 1, or 1 to 0, in scaled time. Each replaces the group's running fade.
    void FadeIn(Ref<CanvasGroup> group, float duration, Action onEnd = {});
    void FadeOut(Ref<CanvasGroup> group, float duration, Action onEnd = {});

private:
    struct CanvasGroupInfo {
        Ref<CanvasGroup> group;
        RoutineHandle fade;
    };

    static Ref<AnimationService> Create();
    static void Unregister(const AnimationInstance* instance);

    void Fade(Ref<CanvasGroup> group, float from, float to, float duration, Action onEnd);

    static inline Ref<AnimationService> _instance;
    /// At most one for each element, oldest first.
    static inline std::vector<std::shared_ptr<AnimationInstance>> _animationInstances;

    std::vector<CanvasGroupInfo> _playingCanvasGroups;
};

} // namespace PlinkardTools::Menus::Animations
