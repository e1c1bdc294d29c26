#include "Engine/Graphics/Effects/ParticleSettings.h"

namespace {

/// Shorter cycles than this would come many to a frame.
constexpr float MinDuration = 0.01f;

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
    type.Field("delay", &ParticleEmission::delay);
    type.Field("duration", &ParticleEmission::duration);
    type.Field("looping", &ParticleEmission::looping);
    type.Field("prewarm", &ParticleEmission::prewarm);
    type.Field("burst", &ParticleEmission::burst);
    type.Field("perSecond", &ParticleEmission::perSecond);
    type.Field("perUnit", &ParticleEmission::perUnit);
    type.Field("lifetime", &ParticleEmission::lifetime);
    type.Field("maxParticles", &ParticleEmission::maxParticles);
    type.Check(&ParticleEmission::Check);
}

void ParticleEmission::Check() const
{
    if (duration < MinDuration)
        throw std::invalid_argument("an emission's duration must be at least 0.01");
    if (lifetime.min <= 0 || lifetime.max <= 0)
        throw std::invalid_argument("a particle's lifetime must be above 0");
    if (delay < 0 || perSecond < 0 || perUnit < 0 || burst < 0 || maxParticles < 0)
        throw std::invalid_argument("an emission's delay, rates and counts cannot be negative");
}

void ParticleSource::Describe(TypeBuilder<ParticleSource>& type)
{
    type.Field("shape", &ParticleSource::shape);
    type.Field("axis", &ParticleSource::axis);
    type.Field("radius", &ParticleSource::radius);
    type.Field("hollow", &ParticleSource::hollow);
    type.Field("angle", &ParticleSource::angle);
    type.Field("size", &ParticleSource::size);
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
    type.Field("speed", &ParticleMotion::speed);
    type.Field("gravity", &ParticleMotion::gravity);
    type.Field("drag", &ParticleMotion::drag);
    type.Field("wander", &ParticleMotion::wander);
    type.Field("floor", &ParticleMotion::floor);
    type.Field("bounce", &ParticleMotion::bounce);
    type.Field("followsObject", &ParticleMotion::followsObject);
}

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type)
{
    type.Field("sprite", &ParticleLook::sprite);
    type.Field("facing", &ParticleLook::facing);
    type.Field("size", &ParticleLook::size);
    type.Field("aspect", &ParticleLook::aspect);
    type.Field("stretch", &ParticleLook::stretch);
    type.Field("rotation", &ParticleLook::rotation);
    type.Field("spin", &ParticleLook::spin);
    type.Field("colors", &ParticleLook::colors);
    type.Field("sizeOverLife", &ParticleLook::sizeOverLife);
    type.Field("colorOverLife", &ParticleLook::colorOverLife);
}
