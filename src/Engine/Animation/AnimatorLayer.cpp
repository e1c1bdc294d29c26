/*
 * Plays the states of one layer and blends them while they cross-fade. `_playing` holds the newest
 * state first, with `_playingCount` in use: `Take` puts one in front, `Advance` drops those that
 * are fully covered, and `Mix` shares out the layer's weight from front to back. `Bind` must come
 * before `Advance` and `Mix`, which look clips up in `_motions`.
 */
#include "Engine/Animation/AnimatorLayer.h"

#include <algorithm>

namespace {

using Condition = AnimatorStateMachine::Condition;
using Transition = AnimatorStateMachine::Transition;

bool IsTrigger(const AnimatorValue& value)
{
    return value.kind == AnimatorStateMachine::ParameterKind::Trigger;
}

bool HasTrigger(const Transition& transition, std::span<const AnimatorValue> values)
{
    return std::ranges::any_of(transition.when,
                               [&](const Condition& each) { return IsTrigger(values[each.parameter.index]); });
}

float ValueOr(const AnimatorStateMachine::Link& parameter, std::span<const AnimatorValue> values, float otherwise)
{
    return parameter ? values[parameter.index].number : otherwise;
}

} // namespace

void AnimatorLayer::Bind(const Layer& layer, const AnimatorController& controller, const Transform& root,
                         AnimationRig& rig)
{
    _motions.clear();
    for (const auto& state : layer.states) {
        const Ref<AnimationClip> clip = controller.ClipFor(state.clip);
        // A state without a clip still gets an entry, since `_motions` is indexed by state.
        _motions.push_back(clip ? Motion{clip, rig.Bind(*clip, root, layer.mask)} : Motion{});
    }
}

void AnimatorLayer::JumpTo(int state, double progress)
{
    _playing[0] = {state, progress};
    _playingCount = 1;
}

void AnimatorLayer::FollowTransitions(const Layer& layer, std::span<AnimatorValue> values)
{
    for (const Transition& transition : layer.fromAnyState) {
        // Without a trigger, a condition that stays true would restart the present state at every
        // update.
        if (IsDue(transition, values) && (transition.to.index != State() || HasTrigger(transition, values)))
            return Take(transition, values);
    }
    for (const Transition& transition : layer.states[State()].transitions) {
        if (IsDue(transition, values))
            return Take(transition, values);
    }
}

bool AnimatorLayer::IsDue(const Transition& transition, std::span<const AnimatorValue> values) const
{
    if (transition.exitTime && Progress() < *transition.exitTime)
        return false;
    // With no conditions this is true, so the exit time alone decides.
    return std::ranges::all_of(
        transition.when, [&](const Condition& each) { return each.HoldsFor(values[each.parameter.index].number); });
}

void AnimatorLayer::Take(const Transition& transition, std::span<AnimatorValue> values)
{
    for (const Condition& condition : transition.when) {
        AnimatorValue& value = values[condition.parameter.index];
        // Only marked here; `Animator::Update` sets it to 0 once all layers have seen it.
        value.isUsedUp = IsTrigger(value);
    }
    if (transition.duration <= 0)
        return JumpTo(transition.to.index, 0);

    // When the array is full, the oldest state falls off its end.
    std::shift_right(_playing.begin(), _playing.end(), 1);
    _playing[0] = {.state = transition.to.index, .fade = 0, .fadeDuration = transition.duration};
    _playingCount = std::min(_playingCount + 1, static_cast<int>(_playing.size()));
}

void AnimatorLayer::Advance(const Layer& layer, std::span<const AnimatorValue> values, float seconds)
{
    for (int i = 0; i < _playingCount; ++i) {
        Playing& playing = _playing[i];
        const auto& state = layer.states[playing.state];
        const AnimationClip* clip = _motions[playing.state].clip.Get();
        // Progress counts clip lengths: half a second of a 2 second clip adds 0.25 at speed 1.
        // Without a length to divide by it is 1, which meets exit times up to 1.
        if (clip && clip->Length() > 0)
            playing.progress += seconds * state.speed * ValueOr(state.speedParameter, values, 1) / clip->Length();
        else
            playing.progress = 1;

        // The absolute value lets a fade go forward even when a negative speed plays clips
        // backwards.
        if (playing.fade < 1)
            playing.fade = std::min(playing.fade + std::abs(seconds) / playing.fadeDuration, 1.0f);
        // A state that has faded in fully hides those behind it, so they are dropped, which also
        // ends the loop.
        if (playing.fade == 1)
            _playingCount = i + 1;
    }
}

void AnimatorLayer::Mix(const Layer& layer, std::span<const AnimatorValue> values, AnimationRig& rig) const
{
    float weightLeft = weight;
    for (int i = 0; i < _playingCount; ++i) {
        const Playing& playing = _playing[i];
        // The last state takes all that is left, so the shares add up to `weight`. With weight 1
        // and fades of 0.25 and 0.5 before a third state, they are 0.25, 0.375 and 0.375.
        const float share = i + 1 < _playingCount ? weightLeft * playing.fade : weightLeft;
        weightLeft -= share;

        const Motion& motion = _motions[playing.state];
        // The share of a state without a clip is spent all the same, and lets the layers below
        // show through.
        if (const AnimationClip* clip = motion.clip.Get()) {
            const auto& state = layer.states[playing.state];
            const double played = state.timeParameter ? values[state.timeParameter.index].number : playing.progress;
            const float offset = clip->loop ? ValueOr(state.offsetParameter, values, 0) : 0;
            rig.Mix(motion.binding, clip->TimeAfter((played + offset) * clip->Length()), share);
        }
    }
}
