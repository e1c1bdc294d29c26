#pragma once

#include "Engine/Graphics/DrawView.h"
#include "Engine/Graphics/Effects/ParticleSettings.h"

/// One particle of a `ParticleSystem`: in world space, or in its object's if it follows that.
struct Particle {
    /// From the middle of its quad to the right edge and to the top edge.
    struct Extents {
        Vec3 right;
        Vec3 up;
    };

    bool IsAlive() const { return age < lifetime; }
    /// From 0 at its birth to 1 at its end.
    float Progress() const { return age / lifetime; }

    void Advance(const ParticleMotion& motion, float seconds);

    /// For a particle in world space.
    Extents ExtentsIn(const DrawView& view, const ParticleLook& look) const;

    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    /// Its object's at its birth, which scales its size and the forces on it.
    float scale = 1;
    float size = 1;
    /// Radians, and radians a second.
    float rotation = 0;
    float spin = 0;
    /// An angle of its own, so that no two sway or tumble in step.
    float phase = 0;
    Color color = Color::White;
};
