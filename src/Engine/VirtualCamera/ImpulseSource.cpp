#include "Engine/VirtualCamera/ImpulseSource.h"

#include "Engine/Engine.h"

REGISTER_TYPE(ImpulseSource);

namespace {

struct Impulse {
    float Age() const { return static_cast<float>(Time::Now() - startTime); }
    bool IsOver() const { return Age() >= duration; }

    Vec3 Displacement() const
    {
        // It starts at full swing, so that the jolt shows in the very frame of its cause.
        const float left = 1 - Age() / duration;
        return kick * (left * left * std::cos(2 * Math::Pi * frequency * Age()));
    }

    Vec3 kick;
    float duration;
    float frequency;
    double startTime;
};

std::vector<Impulse> impulses;

/// Metres of the first swing at a force of 1, along one axis: a jolt, not a change of shot.
constexpr Range Kick{-2, 2};
/// Swings a second: more than the frames would show.
constexpr Range Swings{0, 100};

} // namespace

void ImpulseSource::Describe(TypeBuilder<ImpulseSource>& type)
{
    type.Field("kick", &ImpulseSource::kick).With(Kick);
    type.Field("duration", &ImpulseSource::duration).With(Ranges::Duration);
    type.Field("frequency", &ImpulseSource::frequency).With(Swings);
}

void ImpulseSource::Emit(float force)
{
    std::erase_if(impulses, std::mem_fn(&Impulse::IsOver));
    impulses.push_back({kick * force, duration, frequency, Time::Now()});
}

Vec3 ImpulseSource::Displacement()
{
    Vec3 sum;
    for (const Impulse& impulse : impulses) {
        if (!impulse.IsOver())
            sum += impulse.Displacement();
    }
    return sum;
}
