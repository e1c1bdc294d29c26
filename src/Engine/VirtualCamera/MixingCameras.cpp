/*
 * Builds one shot out of several child cameras through `WeightedMean`, a running mean that skips
 * missing cameras and weights of 0 or less. `MixingCamera` takes its weights as given;
 * `FreeLookCamera` derives them from `height`, then turns the mix about its target.
 */
#include "Engine/VirtualCamera/MixingCameras.h"

#include "Engine/Engine.h"

REGISTER_TYPE(MixingCamera);
REGISTER_TYPE(FreeLookCamera);

namespace {

struct WeightedMean {
    void Add(Ref<VirtualCameraBase> camera, float weight)
    {
        if (!camera || weight <= 0)
            return;
        total += weight;
        // Each camera enters by its share of the total so far: weights 1 and 3 mix at 1, then at
        // 0.75. The first therefore replaces the starting state entirely.
        state = CameraState::Mix(state, camera->State(), weight / total);
    }

    CameraState state;
    float total = 0;
};

} // namespace

void MixingCamera::Describe(TypeBuilder<MixingCamera>& type)
{
    type.Base<VirtualCameraBase>();
    // A child without a weight counts for nothing; shares are relative, so any size will do.
    type.Field("weights", &MixingCamera::weights).With(Optional{}).With(Range::AtLeast(0));
}

CameraState MixingCamera::ComputeState()
{
    // Starts from the last shot, which is what comes back if nothing is added.
    WeightedMean mean{State()};
    for (int i = 0; i < std::ssize(weights); ++i)
        mean.Add(ChildCamera(i), weights[i]);
    return mean.state;
}

void FreeLookCamera::Describe(TypeBuilder<FreeLookCamera>& type)
{
    type.Base<VirtualCameraBase>();
    type.Field("height", &FreeLookCamera::height).With(Ranges::Fraction);
    type.Field("heading", &FreeLookCamera::heading).With(Ranges::Angle);
}

CameraState FreeLookCamera::ComputeState()
{
    const int rigs = GetTransform().ChildCount();
    const float place = Math::Clamp01(height) * (rigs - 1);
    WeightedMean mean;
    // With three rigs and a height of 0.75, `place` is 1.5: the last two rigs get 0.5 each and the
    // first gets -0.5, which is skipped.
    for (int i = 0; i < rigs; ++i)
        mean.Add(ChildCamera(i), 1 - std::abs(place - i));

    const auto target = FollowTarget();
    if (!target || mean.total == 0)
        return State();

    const Quat swing = AngleAxis(heading, Axis::Up);
    const Vec3 centre = target->Position();
    return {centre + swing * (mean.state.position - centre), swing * mean.state.rotation, mean.state.lens};
}
