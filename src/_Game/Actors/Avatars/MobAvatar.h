#pragma once

#include "_Game/Actors/Avatars/CharacterAvatar.h"

template <class T>
class Effect;
class Mob;
class ParticleSystem;
class Pawn;
class Trail;
struct Damage;

/// The model of a mob. It listens to the mob and shows it walking, striking, flinching and falling, tinted by what
/// ails it and outlined under the player's aim. Each life gets its own clips and step, and half of them are mirrored.
class MobAvatar : public CharacterAvatar {
public:
    static void Describe(TypeBuilder<MobAvatar>& type);

    Ref<Mob> GetMob() const { return _mob; }

    /// A dying mob goes on falling.
    void Pause() override;

    void Shadow(bool active);
    void ClearTrails();
    void ClearParticles();

protected:
    void OnCreate() override;

    virtual void OnMoveBegan(Vec3 /*position*/) { Move(true, false); }
    virtual void OnMoveEnded(Vec3 /*position*/) { Move(false, false); }

private:
    void OnInitialized();
    void OnRevived();
    void OnDamaged(Pawn& pawn, Damage& damage);
    void OnDied();
    void OnAimed(Pawn& pawn, bool aimed);
    void OnAttackBegan();
    void OnAttackeUpdated(float progress);
    void OnEffectAdded(Effect<Pawn>& effect);
    void OnEffectRemoved();

    void RestoreLook();
    void Fall();

    Ref<Mob> _mob;
    std::vector<Ref<SceneObject>> _shadows;
    std::vector<Ref<Trail>> _trailEffects;
    /// Played on plain hits.
    std::vector<Ref<ParticleSystem>> _damagedParticles;
    /// Played at the moment of its own blow.
    std::vector<Ref<ParticleSystem>> _attackParticles;
    /// Cleared for each new life.
    std::vector<Ref<ParticleSystem>> _toClearParticles;
    /// The particles of the present attack have played.
    bool _attacked = false;
};
