/*
 * Starts single and endless scale punches. Both keep their tween in the same member, so starting
 * either one first completes the other.
 */
#include "_Game/Boot/Utilities/TweenBump.h"

#include "Engine/Tween/Tweens.h"

void TweenBump::Trigger(float multiplier)
{
    constexpr int Vibrato = 12;
    constexpr float Elasticity = 0.5f;
    Stop();
    _tween = Tweens::PunchScale(target, Vec3(multiplier * intensity), duration, Vibrato, Elasticity);
}

void TweenBump::Loop(float multiplier)
{
    Stop();
    _tween = Tweens::PunchScale(target, Vec3(multiplier * intensity), duration).SetLoops(Tween::Forever);
}
