/*
 * Moves a particle through a step of time and finds the half-axes of its quad. `Advance` changes
 * the particle, while `ExtentsIn` only reads it and picks the axes by the way the look faces.
 */
#include "Engine/Graphics/Effects/Particle.h"

namespace {

/// In radians a second. Unrelated rates, so that the path never repeats.
constexpr Vec3 SwayRates{3.1f, 2.3f, 3.7f};
constexpr Vec3 SwayPhases{1, 2, 3};

/// How many times faster a tumbling particle turns over than it spins.
constexpr float TumbleRate = 1.7f;

// Turns both axes from `right` towards `up`: after a quarter turn, right has become up and up has
// become -right.
Particle::Extents Turned(Vec3 right, Vec3 up, float radians)
{
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {right * cos + up * sin, up * cos - right * sin};
}

} // namespace

void Particle::Advance(const ParticleMotion& motion, float seconds)
{
    age += seconds;
    rotation += spin * seconds;

    const Vec3 oldVelocity = velocity;
    velocity.y -= motion.gravity * scale * seconds;
    // The exponential makes two steps of 0.1 seconds brake as much as one of 0.2.
    velocity *= std::exp(-motion.drag * seconds);
    // The mean of the two, so that an arc is the same at any frame rate.
    position += (oldVelocity + velocity) * (seconds / 2);
    if (motion.wander != 0)
        position += glm::sin(SwayRates * age + SwayPhases * phase) * (motion.wander * scale * seconds);

    if (motion.floor && !motion.followsObject && position.y < *motion.floor) {
        position.y = *motion.floor;
        // The upward speed is made positive rather than negated, so a particle that already rises
        // is not sent back down. A bounce of 0 stops it on the spot.
        velocity = Vec3(velocity.x, std::abs(velocity.y), velocity.z) * motion.bounce;
        spin *= motion.bounce;
    }
}

Particle::Extents Particle::ExtentsIn(const DrawView& view, const ParticleLook& look) const
{
    const float width = size * scale * look.sizeOverLife.Evaluate(Progress());
    float height = width * look.aspect;

    Extents axes = look.facing == ParticleFacing::Ground ? Turned(Axis::Right, Axis::Forward, rotation)
                                                         : Turned(view.right, view.up, rotation);
    if (look.facing == ParticleFacing::Tumble) {
        // Passes through 0, where the quad is edge-on, to negative heights, which turn it upside
        // down.
        height *= std::cos(rotation * TumbleRate + phase);
    } else if (look.facing == ParticleFacing::Glide) {
        // Flying along x gives an `atan2` of a quarter turn, and taking it away swings the top
        // from z to x.
        axes = Turned(Axis::Right, Axis::Forward, rotation - std::atan2(velocity.x, velocity.z));
    } else if (look.facing == ParticleFacing::Velocity) {
        const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
        // A particle flying straight at the eye has no direction on the screen and keeps the axes
        // it had.
        if (const Vec2 way = Normalized(seen); way != Vec2(0))
            axes = {view.right * way.y - view.up * way.x, view.right * way.x + view.up * way.y};
        height += glm::length(seen) * look.stretch;
    }
    return {axes.right * (width / 2), axes.up * (height / 2)};
}
