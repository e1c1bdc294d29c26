#pragma once

#include "_Game/Actors/Clocks/Clockable.h"

class Animator;
class ParticleSystem;
class PawnMove;

/// Makes a pawn's animators, particles and movement keep the pace of its clock.
class PawnClock final : public Clockable {
public:
    void Initialize(std::string_view clockId, std::string_view timerId) override;

private:
    void ApplyRate(float timeRate) override;

    std::vector<Ref<ParticleSystem>> _particleSystems;
    std::vector<Ref<Animator>> _animators;
    Ref<PawnMove> _move;
};
