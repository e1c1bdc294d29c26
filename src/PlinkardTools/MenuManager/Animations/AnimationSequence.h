#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

namespace PlinkardTools::Menus::Animations {

using AnimationList = std::vector<Ref<AnimationSettings>>;

/// Assets played one after another on one element; a repeating one gets a single pass unless it is the last.
/// `AnimationService::Play` makes and starts one, and it keeps itself alive until it ends or the element is stopped.
class AnimationSequence final : public std::enable_shared_from_this<AnimationSequence> {
public:
    /// Each callback, where there is one, comes at the end of the step with its index.
    AnimationSequence(Ref<RectTransform> rt, AnimationList animationsToPlay, std::vector<Action> endCallBacks);

    void Stop();

private:
    friend class AnimationService;

    void Play();

    Ref<RectTransform> _rt;
    AnimationList _animationsToPlay;
    std::vector<Action> _endCallBacks;
    std::size_t _currentIndex = 0;
};

} // namespace PlinkardTools::Menus::Animations
