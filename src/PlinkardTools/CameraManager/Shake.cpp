/*
 * Turns time into a view offset: time plus a random seed drives a wave per axis, the extents scale
 * it, and an eased progress fades the extents. `Begin` must run on the copy before its matrix is
 * read, since it sets the start time and the seeds. `Stop` ends nothing by itself; it rewrites the
 * same fields, so that the ordinary fade-out runs and `IsDone` comes true.
 */
#include "PlinkardTools/CameraManager/Shake.h"

#include "Engine/Core/Math/Noise.h"
#include "Engine/Engine.h"
#include "PlinkardTools/CameraManager/RunningShakes.h"
#include "PlinkardTools/Core/Extensions/TimeX.h"

namespace PlinkardTools::CameraManager::Scripts {

REGISTER_TYPE(Shake);

void Shake::Describe(TypeBuilder<Shake>& type)
{
    type.Field("smooth", &Shake::smooth);
    type.Field("noise", &Shake::noise);
    type.Field("moveExtent", &Shake::moveExtent).With(Ranges::Distance);
    type.Field("rotateExtent", &Shake::rotateExtent).With(Ranges::Angle);
    type.Field("speed", &Shake::speed).With(Ranges::Rate);
    type.Field("loop", &Shake::loop);
    type.Field("duration", &Shake::duration).With(Ranges::Duration);
}

Ref<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed)
{
    return Create(smooth, noise, moveExtent, rotateExtent, speed, true, 0);
}

Ref<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                         float duration)
{
    return Create(smooth, noise, moveExtent, rotateExtent, speed, false, duration);
}

Ref<Shake> Shake::Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                         bool loop, float duration)
{
    const Ref<Shake> shake = Asset::Create<Shake>();
    shake->smooth = smooth;
    shake->noise = noise;
    shake->moveExtent = moveExtent;
    shake->rotateExtent = rotateExtent;
    shake->speed = speed;
    shake->loop = loop;
    shake->duration = duration;
    return shake;
}

Ref<Shake> Shake::Play() const
{
    return RunningShakes::Play(*this);
}

void Shake::Stop(bool immediate)
{
    // A copy already fading has `loop` off and a duration of 1, so a second call returns here and
    // doesn't restart the fade.
    if (!loop && duration <= TransitionDuration)
        return;
    loop = false;
    smooth = SmoothTypes::EaseOut;
    duration = TransitionDuration;
    // Dating the start back by the whole fade makes the elapsed share 1 at once, so the extents
    // are zero and the shake is done.
    _startTime = Time::Now() - (immediate ? TransitionDuration : 0);
}

Mat4 Shake::ComputeMatrix() const
{
    const Vec3 input = (static_cast<float>(Time::Now()) + _seed) * speed;
    // Both parts sample the same input, so moving along an axis and turning about it follow one
    // wave.
    return Compose(ApplyNoise(input, AdjustExtents(moveExtent, smooth)),
                   FromEuler(ApplyNoise(input, AdjustExtents(rotateExtent, smooth))), Vec3(1));
}

Vec3 Shake::AdjustExtents(Vec3 extents, SmoothTypes smoothType) const
{
    const float progress = Progress();
    switch (smoothType) {
    case SmoothTypes::EaseIn: return extents * progress;
    case SmoothTypes::EaseOut: return extents * (1 - progress);
    // Peaks where progress is 0.5, which the sine easing reaches after a third of the duration.
    case SmoothTypes::EaseInOut: return extents * std::min(progress, 1 - progress);
    case SmoothTypes::Constant: break;
    }
    return extents;
}

Vec3 Shake::ApplyNoise(Vec3 target, Vec3 amplitude) const
{
    // A Perlin value from 0 to 1 is spread over -1 to 1, the range of the sine: 0.75 gives 0.5.
    const auto wave = [this](float x) { return noise == NoiseTypes::Sin ? std::sin(x) : 2 * Noise::Perlin(x, x) - 1; };
    return amplitude * Vec3(wave(target.x), wave(target.y), wave(target.z));
}

float Shake::ApplyEaseOutSin(float start, float end, float value)
{
    return Math::LerpUnclamped(start, end, std::sin(value * Math::Pi / 2));
}

void Shake::Begin()
{
    const auto seed = [] { return Random::Range(0.0f, SeedRange); };
    _startTime = Time::Now();
    // A seed per axis keeps the axes, and copies started together, from moving in step.
    _seed = Vec3{seed(), seed(), seed()};
    if (!loop)
        return;

    // A loop may fade in, but fades out only when it is stopped.
    duration = TransitionDuration;
    if (smooth == SmoothTypes::EaseInOut)
        smooth = SmoothTypes::EaseIn;
    else if (smooth == SmoothTypes::EaseOut)
        smooth = SmoothTypes::Constant;
}

float Shake::ElapsedShare() const
{
    return Core::Extensions::TimeX::TimeProgression(_startTime, duration);
}

} // namespace PlinkardTools::CameraManager::Scripts
