#pragma once

#include "Engine/Tween/Tween.h"

/// Tweens played as one, linear by default, ending with its owner:
///
///     _hop = TweenSequence(this).Append(rise).Join(stretch).AppendInterval(0.1f).Append(fall).SetLoops(2);
///
/// Add each part fully set up, before it has taken a step. It reads its start values when its turn comes.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Ref<Owner> owner);

    /// After all that is there.
    TweenSequence Append(Tween part) const;
    /// Together with what was appended last.
    TweenSequence Join(Tween part) const;
    TweenSequence AppendInterval(float seconds) const;

    template <class T, class Handler>
    TweenSequence AppendCallback(T* owner, Handler handler) const
    {
        return Append(TweenSequence(owner).OnComplete(owner, std::move(handler)));
    }
};
