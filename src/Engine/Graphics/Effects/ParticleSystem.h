#pragma once

#include "Engine/Graphics/Effects/Particle.h"
#include "Engine/Graphics/Effects/VisualEffect.h"

struct FrameSystem;

/// A spray of sprites. An effect with several layers is one system with others on the objects under it: `Play`,
/// `Stop`, `Clear` and `IsPlaying` take those in too.
///
/// It runs on scaled time, the same with and without a window, and takes no number from the game's generator.
/// Disabling it stops and clears it.
class ParticleSystem final : public VisualEffect {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts the emission over, unless it is a loop that is running. The particles that live carry on.
    void Play();
    /// Ends the emission. The particles that live carry on.
    void Stop();
    /// Removes the particles. The emission carries on.
    void Clear();

    /// True until the emission has ended and the last particle is gone.
    bool IsPlaying() const;

    /// How fast time passes for this system alone; 0 freezes it.
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed; }

    /// Its own, the oldest first.
    std::span<const Particle> Particles() const { return _particles; }

    void Draw(DrawList& list, const DrawView& view) override;

    /// When it is off, the systems right under this one wait for `Play` too.
    bool playOnEnable = true;
    ParticleEmission emission;
    ParticleSource source;
    ParticleMotion motion;
    ParticleLook look;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool PlaysOnEnable() const;
    bool HasWork() const { return _isEmitting || !_particles.empty(); }
    void SetAtWork(bool isAtWork);
    void StartEmission();
    void Simulate(float seconds);
    void Prewarm();
    void Emit(float seconds, Vec3 moved);
    /// One that was born `age` seconds ago, when its object was `offset` away from where it is now.
    void AddParticle(float age, Vec3 offset);
    Particle InWorld(Particle local) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    float _simulationSpeed = 1;
    bool _isAtWork = false;
    bool _isEmitting = false;
    /// Seconds into the present cycle; below 0 during the delay.
    float _cycleTime = 0;
    bool _isBurstDue = false;
    /// The part of a particle that the rates have yet to emit.
    float _owed = 0;
    /// Empty until the first step after `Play`, since a pooled object is often placed after it is played.
    std::optional<Vec3> _lastPosition;

    static const FrameSystem _system;
};
