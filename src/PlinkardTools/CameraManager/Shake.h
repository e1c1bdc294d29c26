#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Asset.h"

namespace PlinkardTools::CameraManager::Scripts {

/// Noise that moves and turns the real camera's view, and fades. Playing one runs a copy, so the asset never
/// changes. It follows scaled time.
class Shake final : public Asset {
public:
    /// How the extents fade. `EaseInOut` rises to half and falls back.
    enum class SmoothTypes { Constant, EaseIn, EaseOut, EaseInOut };
    enum class NoiseTypes { Perlin, Sin };

    /// Seconds that a looping shake takes to fade in, and a stopped one to fade out.
    static constexpr float TransitionDuration = 1;
    static constexpr float SeedRange = 1000;

    static void Describe(TypeBuilder<Shake>& type);

    /// One that loops.
    static Ref<Shake> Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed);
    /// One that does not.
    static Ref<Shake> Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                             float duration);
    static Ref<Shake> Create(SmoothTypes smooth, NoiseTypes noise, Vec3 moveExtent, Vec3 rotateExtent, float speed,
                             bool loop, float duration);

    /// Returns the running copy, which is the one to stop. It is destroyed when it is done.
    Ref<Shake> Play() const;
    /// Fades it out, or ends it with the next frame. One that is no longer than the fade is left to finish.
    void Stop(bool immediate = false);

    bool IsDone() const { return !loop && ElapsedShare() >= 1; }
    /// From 0 to 1, eased.
    float Progress() const { return ApplyEaseOutSin(0, 1, ElapsedShare()); }

    /// The present offset, in the camera's own space.
    Mat4 ComputeMatrix() const;
    Vec3 AdjustExtents(Vec3 extents, SmoothTypes smoothType) const;
    /// The noise at `target`, within `amplitude` each way.
    Vec3 ApplyNoise(Vec3 target, Vec3 amplitude) const;
    static float ApplyEaseOutSin(float start, float end, float value);

    SmoothTypes smooth = SmoothTypes::EaseOut;
    NoiseTypes noise = NoiseTypes::Perlin;
    Vec3 moveExtent;
    /// In degrees.
    Vec3 rotateExtent;
    float speed = 0;
    /// Runs until it is stopped.
    bool loop = false;
    float duration = 0;

private:
    friend class RunningShakes;

    void Begin();
    float ElapsedShare() const;

    Vec3 _seed;
    double _startTime = 0;
};

} // namespace PlinkardTools::CameraManager::Scripts
