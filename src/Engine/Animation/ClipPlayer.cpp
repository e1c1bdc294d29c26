/*
 * Keeps one clip and a time, and poses the object's rig from them once a frame while it plays.
 * `Play` only picks the clip and rewinds; the pose follows in the next `Advance`, which moves the
 * time and hands it to `Sample`. Enabled players are in the roster, so a disabled one holds its
 * time and goes on when enabled, unless `playOnEnable` restarts it.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

Roster<ClipPlayer> clipPlayers;

} // namespace

const FrameSystem ClipPlayer::_system(FramePhase::Animation,
                                      [] { clipPlayers.ForEach([](ClipPlayer& each) { each.Advance(); }); });

REGISTER_TYPE(ClipPlayer);

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    type.Field("clips", &ClipPlayer::clips).With(Required{});
    type.Field("playOnEnable", &ClipPlayer::playOnEnable);
    type.Field("speed", &ClipPlayer::speed).With(Ranges::Rate);
    type.Method("Play", &ClipPlayer::Play);
    type.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnEnable()
{
    clipPlayers.Add(*this);
    if (playOnEnable && !clips.empty())
        Play(clips[0]->Name());
}

void ClipPlayer::OnDisable()
{
    clipPlayers.Remove(*this);
}

bool ClipPlayer::Play(const std::string& name)
{
    // Empty entries are skipped, and the first clip of the name wins.
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->IsNamed(name); });
    if (found == clips.end()) {
        Log::Warning("{} has no clip \"{}\"", Path(), name);
        return false;
    }
    _clip = *found;
    _time = 0;
    _isPlaying = true;
    return true;
}

void ClipPlayer::Sample(double seconds)
{
    if (!_clip)
        return;
    _time = seconds;
    _rig.Mix(_rig.Bind(*_clip, GetTransform()), _clip->TimeAfter(seconds));
    _rig.Apply();
}

void ClipPlayer::Advance()
{
    if (!_isPlaying)
        return;
    const double time = _time + Time::Delta() * speed;
    // Decided before the pose, so the frame that passes the end is still sampled. With a length of
    // 2, going from 1.99 to 2.01 ends playing but still poses the clip at 2.01.
    _isPlaying = _clip && (_clip->loop || time < _clip->Length());
    Sample(time);
}
