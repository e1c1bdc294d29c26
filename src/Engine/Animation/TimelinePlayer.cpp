/*
 * Runs a timeline by comparing the time before and after each frame with the moments in its
 * content. `Play` clears the time and joins the roster, and `Advance` then sets which objects are
 * active, poses the motions, makes the calls and lastly tests for the end. `Stop` is the one way
 * out, whether by time, by a caller or by disabling. Calls and events may re-enter `Play` or
 * `Stop`, so the playing flag and the empty time are tested along the way.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

Roster<TimelinePlayer> runningTimelines;

} // namespace

const FrameSystem TimelinePlayer::_system(FramePhase::Timelines, [] {
    runningTimelines.ForEach([](TimelinePlayer& each) { each.Advance(); });
});

REGISTER_TYPE(TimelinePlayer);

void TimelinePlayer::Motion::Describe(TypeBuilder<Motion>& type)
{
    type.Field("at", &Motion::at).With(Ranges::Duration);
    type.Field("duration", &Motion::duration).With(Optional{}).With(Ranges::Duration);
    type.Field("target", &Motion::target).With(Required{});
    type.Field("clip", &Motion::clip).With(Required{});
    type.Check(&Motion::Check);
}

void TimelinePlayer::Motion::Check() const
{
    // `End` reads the clip's length when no duration is given, so a motion cannot do without its
    // clip.
    if (!target || !clip)
        throw std::invalid_argument("a motion needs a \"target\" and a \"clip\"");
}

void TimelinePlayer::Activation::Describe(TypeBuilder<Activation>& type)
{
    type.Field("at", &Activation::at).With(Ranges::Duration);
    type.Field("duration", &Activation::duration).With(Ranges::Duration);
    type.Field("target", &Activation::target).With(Required{});
}

void TimelinePlayer::Cue::Describe(TypeBuilder<Cue>& type)
{
    type.Field("at", &Cue::at).With(Ranges::Duration);
    type.Field("calls", &Cue::calls);
}

void TimelinePlayer::Describe(TypeBuilder<TimelinePlayer>& type)
{
    type.Field("playOnStart", &TimelinePlayer::playOnStart);
    type.Field("duration", &TimelinePlayer::_duration).With(Ranges::Duration);
    type.Field("motions", &TimelinePlayer::_motions).With(Optional{});
    type.Field("activations", &TimelinePlayer::_activations).With(Optional{});
    type.Field("cues", &TimelinePlayer::_cues).With(Optional{});
    type.Method("Play", &TimelinePlayer::Play);
    type.Method("Stop", &TimelinePlayer::Stop);
}

void TimelinePlayer::OnStart()
{
    if (playOnStart)
        Play();
}

void TimelinePlayer::Play()
{
    if (_isPlaying)
        return;
    if (!IsActiveAndEnabled())
        return Log::Warning("The timeline {} cannot play while it is disabled or inactive", Path());

    _rigs.resize(_motions.size());
    _time.reset();
    _isPlaying = true;
    runningTimelines.Add(*this);
    // Raised last, so that a handler which calls `Stop` finds the timeline fully started.
    Played.Raise(*this);
}

void TimelinePlayer::Stop()
{
    // The flag is cleared before anything else, because deactivating a target can disable this
    // very component and call `Stop` again. That inner call returns here, and `Stopped` is raised
    // once.
    if (!std::exchange(_isPlaying, false))
        return;
    runningTimelines.Remove(*this);
    // With the flag now false, this makes every target inactive.
    Activate();
    Stopped.Raise(*this);
}

double TimelinePlayer::Duration() const
{
    float duration = _duration;
    for (const Motion& motion : _motions)
        duration = std::max(duration, motion.End());
    for (const Activation& activation : _activations)
        duration = std::max(duration, activation.at + activation.duration);
    for (const Cue& cue : _cues)
        duration = std::max(duration, cue.at);
    return duration;
}

void TimelinePlayer::Advance()
{
    // Minus infinity lets the first frame include moments at 0. A cue at 0 passes `cue.at >
    // before` then, which it would not if the time before were 0. Later frames cover the span
    // after `before` up to and including `now`, so a cue on the border falls in just one of them.
    const double before = _time.value_or(-Math::Infinity);
    const double now = _time.value_or(0) + Time::Delta();
    _time = now;

    Activate();
    Pose(before);
    for (const Cue& cue : _cues) {
        // Guarded, so that a faulty call cannot keep the timeline from ending.
        if (_isPlaying && cue.at > before && cue.at <= now)
            Log::Guard(this, [&] { cue.calls.Invoke(); });
    }
    // An empty time compares as less than any number, so a timeline that a cue has stopped and
    // played again does not end here.
    if (_time >= Duration())
        Stop();
}

void TimelinePlayer::Pose(double before)
{
    for (std::size_t i = 0; i < _motions.size() && _time; ++i) {
        const Motion& motion = _motions[i];
        // A motion is skipped only if it had ended before this frame, so the frame that crosses
        // its end still poses it. For one from 1 to 3 and a step from 2.99 to 3.01, the time is
        // cut to 3 and 2 seconds are played; the next frame leaves it alone.
        if (!motion.target || *_time < motion.at || before >= motion.End())
            continue;
        const double played = std::min<double>(*_time, motion.End()) - motion.at;
        _rigs[i].Mix(_rigs[i].Bind(*motion.clip, *motion.target), motion.clip->TimeAfter(played));
        _rigs[i].Apply();
    }
}

void TimelinePlayer::Activate() const
{
    for (const Activation& activation : _activations) {
        // Looks at all spans of the same target, so that each entry gives the same answer whatever
        // their order. With spans 1 to 2 and 4 to 5 on one object, the first entry alone would
        // hide it at 4.5. The end of a span is outside it.
        const auto showsIt = [&](const Activation& span) {
            return span.target == activation.target && _time >= span.at && _time < span.at + span.duration;
        };
        if (activation.target)
            activation.target->SetActive(_isPlaying && std::ranges::any_of(_activations, showsIt));
    }
}
