#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Core/Math/Gradient.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Graphics/Images/Sprite.h"

// What content says about a particle system. Lengths are local, so scaling its object scales the whole effect.

/// A number that each particle picks for itself. Content writes `[min, max]`, or one number for both.
struct RandomRange {
    static void Describe(TypeBuilder<RandomRange>& type);

    float Pick(RandomGenerator& random) const { return random.Range(min, max); }

    float min = 0;
    float max = 0;
};

/// When particles are born, and how long they live.
struct ParticleEmission {
    static void Describe(TypeBuilder<ParticleEmission>& type);

    void Check() const;

    /// Seconds from `Play` to the first cycle, and of each cycle.
    float delay = 0;
    float duration = 1;
    bool looping = false;
    /// A looping system starts as if it had been running for long.
    bool prewarm = false;
    /// At the start of each cycle.
    int burst = 0;
    float perSecond = 0;
    /// For each world unit that its object moves.
    float perUnit = 0;
    RandomRange lifetime{1, 1};
    /// No more are born while this many live.
    int maxParticles = 256;
};

enum class ParticleSourceShape {
    Cone,   ///< from a disc across the axis, up to `angle` away from the axis
    Sphere, ///< outwards in all directions
    Circle, ///< from a disc across the axis, outwards in its plane
    Box,    ///< from a box of `size` along the object's own axes, headed as from a cone
};

/// Where particles are born, and which way they set off.
struct ParticleSource {
    struct Start {
        Vec3 position;
        Vec3 direction;
    };

    static void Describe(TypeBuilder<ParticleSource>& type);

    /// In local space.
    Start Pick(RandomGenerator& random) const;

    ParticleSourceShape shape = ParticleSourceShape::Sphere;
    Vec3 axis = Axis::Up;
    float radius = 0;
    /// Only from the rim of a disc or the skin of a sphere.
    bool hollow = false;
    float angle = 0;
    Vec3 size{1};
};

struct ParticleMotion {
    static void Describe(TypeBuilder<ParticleMotion>& type);

    RandomRange speed;
    /// Downwards; below 0 for what rises.
    float gravity = 0;
    /// In 1 / drag seconds a particle loses about two thirds of its speed.
    float drag = 0;
    /// The speed at which each one sways about its path.
    float wander = 0;
    /// The world height of the ground that they land on; they fall for ever without one.
    std::optional<float> floor;
    /// The share of its speed that a particle keeps on landing.
    float bounce = 0;
    /// Whether they move with the object, or stay behind in the world. Those that follow have no floor, and fall
    /// along its own y axis.
    bool followsObject = false;
};

enum class ParticleFacing {
    Camera,
    Velocity, ///< the sprite's top points the way it flies
    Ground,   ///< lying flat
    Glide,    ///< lying flat, with the sprite's top pointing the way it moves
    Tumble,   ///< turning over as it spins, like a scrap of paper
};

struct ParticleLook {
    static void Describe(TypeBuilder<ParticleLook>& type);

    /// A plain square when empty.
    Ref<Sprite> sprite;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Its width.
    RandomRange size{1, 1};
    /// Its height for each unit of width.
    float aspect = 1;
    /// With `Velocity` facing, it grows longer by the way it covers in this many seconds.
    float stretch = 0;
    /// Degrees, and degrees a second.
    RandomRange rotation;
    RandomRange spin;
    /// Each particle picks one; white when there are none.
    std::vector<Color> colors;
    /// These multiply its size and colour, from its birth at 0 to its end at 1.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
};
