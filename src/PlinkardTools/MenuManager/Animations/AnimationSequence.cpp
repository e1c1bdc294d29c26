#include "PlinkardTools/MenuManager/Animations/AnimationSequence.h"

#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

AnimationSequence::AnimationSequence(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                     std::vector<Action> endCallBacks)
    : _rt(rt), _animationsToPlay(std::move(animationsToPlay)), _endCallBacks(std::move(endCallBacks))
{
    _endCallBacks.resize(_animationsToPlay.size());
}

void AnimationSequence::Stop()
{
    // From a step's own callback there is no animation to stop, and only this keeps the next from starting.
    _animationsToPlay.clear();
    AnimationService::Stop(_rt);
}

void AnimationSequence::Play()
{
    if (_currentIndex >= _animationsToPlay.size()) {
        _animationsToPlay.clear();
        return;
    }
    const std::size_t step = _currentIndex++;
    AnimationService::Play(_rt, _animationsToPlay[step], [self = shared_from_this(), step] {
        if (const Action& endCallBack = self->_endCallBacks[step])
            endCallBack();
        self->Play();
    });
}

} // namespace PlinkardTools::Menus::Animations
