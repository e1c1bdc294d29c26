#include "Engine/Graphics/Effects/ParticleSettings.h"

namespace {

/// Seconds. Shorter cycles than this would come many to a frame.
constexpr double MinDuration = 0.01;

/// Seconds: a particle that outlives a minute is scenery, and prewarming a loop of them would take as long. One that
/// dies within a frame of its birth is never drawn, and its age is divided by its life.
constexpr Range Lifetimes{0.01, 60};
/// Particles a second, or a metre moved. `maxParticles` caps how many are born in a step as well as how many live,
/// so no rate can flood a system.
constexpr Range BirthRates = Range::AtLeast(0);
/// Metres a second, either way along a particle's heading.
constexpr Range Speeds{-1000, 1000};
/// Metres a second a second: the content's slams to the floor take 20000.
constexpr Range Pulls{-100000, 100000};
/// Metres across, or pixels on an overlay.
constexpr Range Sizes{0, 10000};
/// Degrees a second.
constexpr Range Spins{-100000, 100000};

/// Evenly spread over the directions within that many degrees of the z axis.
Vec3 WithinCone(float degrees, RandomGenerator& random)
{
    const float z = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    return {Normalized(random.InsideUnitCircle()) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

} // namespace

void RandomRange::Describe(TypeBuilder<RandomRange>& type)
{
    type.Field("min", &RandomRange::min);
    type.Field("max", &RandomRange::max);
    type.Shorthand(+[](const float& value) { return RandomRange{value, value}; });
    type.Shorthand(+[](const std::vector<float>& ends) {
        if (ends.size() != 2)
            throw std::invalid_argument("a range is one number or [min, max]");
        return RandomRange{ends[0], ends[1]};
    });
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type)
{
    type.Field("delay", &ParticleEmission::delay).With(Ranges::Duration);
    type.Field("duration", &ParticleEmission::duration).With(Range{MinDuration, Ranges::Duration.max});
    type.Field("looping", &ParticleEmission::looping);
    type.Field("prewarm", &ParticleEmission::prewarm);
    // Each of a burst is tried even when the system is full, so it is a count rather than a wish.
    type.Field("burst", &ParticleEmission::burst).With(Ranges::Count);
    type.Field("perSecond", &ParticleEmission::perSecond).With(BirthRates);
    type.Field("perUnit", &ParticleEmission::perUnit).With(BirthRates);
    type.Field("lifetime", &ParticleEmission::lifetime).With(Lifetimes);
    type.Field("maxParticles", &ParticleEmission::maxParticles).With(Ranges::Count);
    type.Check(&ParticleEmission::Check);
}

void ParticleEmission::Check() const
{
    if (delay < 0 || perSecond < 0 || perUnit < 0 || burst < 0 || maxParticles < 0)
        throw std::invalid_argument("an emission's delay, rates and counts cannot be negative");
}

void ParticleSource::Describe(TypeBuilder<ParticleSource>& type)
{
    type.Field("shape", &ParticleSource::shape);
    type.Field("axis", &ParticleSource::axis).With(Ranges::Direction);
    type.Field("radius", &ParticleSource::radius).With(Ranges::Distance);
    type.Field("hollow", &ParticleSource::hollow);
    type.Field("angle", &ParticleSource::angle).With(Ranges::Angle);
    type.Field("size", &ParticleSource::size).With(Ranges::Distance);
}

ParticleSource::Start ParticleSource::Pick(RandomGenerator& random) const
{
    if (shape == ParticleSourceShape::Sphere) {
        const Vec3 direction = random.OnUnitSphere();
        return {direction * radius * (hollow ? 1 : std::cbrt(random.Value())), direction};
    }

    const Quat toAxis = FromToRotation(Axis::Forward, axis);
    if (shape == ParticleSourceShape::Box) {
        const Vec3 fractions{random.Value(), random.Value(), random.Value()};
        return {(fractions - 0.5f) * size, toAxis * WithinCone(angle, random)};
    }

    const Vec3 inDisc = toAxis * Vec3(random.InsideUnitCircle(), 0);
    const Vec3 outwards = Normalized(inDisc);
    return {(hollow ? outwards : inDisc) * radius,
            shape == ParticleSourceShape::Circle ? outwards : toAxis * WithinCone(angle, random)};
}

void ParticleMotion::Describe(TypeBuilder<ParticleMotion>& type)
{
    type.Field("speed", &ParticleMotion::speed).With(Speeds);
    type.Field("gravity", &ParticleMotion::gravity).With(Pulls);
    // Below 0 a particle would speed up for ever.
    type.Field("drag", &ParticleMotion::drag).With(Range::AtLeast(0));
    type.Field("wander", &ParticleMotion::wander).With(Speeds);
    type.Field("floor", &ParticleMotion::floor).With(Optional{}).With(Ranges::Position);
    // More than all of its speed would make each bounce higher than the last.
    type.Field("bounce", &ParticleMotion::bounce).With(Ranges::Fraction);
    type.Field("followsObject", &ParticleMotion::followsObject);
}

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type)
{
    type.Field("sprite", &ParticleLook::sprite).With(Optional{});
    type.Field("facing", &ParticleLook::facing);
    type.Field("size", &ParticleLook::size).With(Sizes);
    type.Field("aspect", &ParticleLook::aspect).With(Ranges::Rate);
    type.Field("stretch", &ParticleLook::stretch).With(Ranges::Duration);
    type.Field("rotation", &ParticleLook::rotation).With(Ranges::Angle);
    type.Field("spin", &ParticleLook::spin).With(Spins);
    type.Field("colors", &ParticleLook::colors).With(Optional{});
    type.Field("sizeOverLife", &ParticleLook::sizeOverLife);
    type.Field("colorOverLife", &ParticleLook::colorOverLife);
}
