/*
 * Follows a mob through its events and shows them as animation, tint, outline and particles.
 * OnCreate subscribes to the mob, its attack, its move and its effect handler. A life begins in
 * OnInitialized or OnRevived, which share RestoreLook, and a fatal hit ends it in Fall. During an
 * attack, _attacked links the two attack handlers so that the particles play once.
 */
#include "_Game/Actors/Avatars/MobAvatar.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Graphics/Effects/Trail.h"
#include "_Game/Actors/Attacks/PawnAttack.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Pawns/PawnMove.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Weapons/Effects/Kinds/Pawns/DamageOverTimeEffect.h"
#include "_Game/Weapons/Effects/Kinds/Pawns/SlowEffect.h"

REGISTER_TYPE(MobAvatar);

namespace {

/// The animator layer that lays a flinch over whatever the body is doing.
constexpr int FlinchLayer = 1;

// A slow takes the frost colour whatever its own damage type, and damage over time takes the
// colour of its type. Other effects give no tint, nor does a type that the library lacks.
std::optional<Color> TintOf(Ref<EffectData> effect)
{
    const bool slows = static_cast<bool>(effect.As<SlowEffect>());
    if (!slows && !effect.As<DamageOverTimeEffect>())
        return {};
    const Ref<DamageLibrary> damages = GameManager::Library()->Damages();
    const auto type = slows ? DamageLibrary::DamageType::FROST : effect->GetDamageType();
    if (const DamageLibrary::Item* item = damages ? damages->TryGet(type) : nullptr)
        return item->Color;
    return {};
}

} // namespace

void MobAvatar::Describe(TypeBuilder<MobAvatar>& type)
{
    type.Base<CharacterAvatar>();
    type.Field("_mob", &MobAvatar::_mob).With(Required{});
    type.Field("_shadows", &MobAvatar::_shadows).With(Optional{});
    type.Field("_trailEffects", &MobAvatar::_trailEffects).With(Optional{});
    type.Field("_damagedParticles", &MobAvatar::_damagedParticles).With(Optional{});
    type.Field("_attackParticles", &MobAvatar::_attackParticles).With(Optional{});
    type.Field("_toClearParticles", &MobAvatar::_toClearParticles).With(Optional{});
    type.Field("_attacked", &MobAvatar::_attacked);
}

void MobAvatar::OnCreate()
{
    if (!_mob) {
        Destroy(GetSceneObject());
        return;
    }
    // Precedes the subscriptions, since RestoreLook draws clips into the copy that this makes.
    Setup();
    _mob->Initialized.Add(this, &MobAvatar::OnInitialized);
    _mob->Damaged.Add(this, &MobAvatar::OnDamaged);
    _mob->Eliminated.Add(this, &MobAvatar::OnDied);
    _mob->Revived.Add(this, &MobAvatar::OnRevived);
    _mob->Aimed.Add(this, &MobAvatar::OnAimed);
    _mob->Attack()->Began.Add(this, &MobAvatar::OnAttackBegan);
    _mob->Attack()->Updated.Add(this, &MobAvatar::OnAttackeUpdated);
    _mob->Move()->Began.Add(this, &MobAvatar::OnMoveBegan);
    _mob->Move()->Stopped.Add(this, &MobAvatar::OnMoveEnded);
    _mob->GetEffectHandler().TypeAdded.Add(this, &MobAvatar::OnEffectAdded);
    _mob->GetEffectHandler().TypeRemoved.Add(this, &MobAvatar::OnEffectRemoved);
}

void MobAvatar::Pause()
{
    // Its particles are left playing as well.
    if (_mob->IsDead() && _mob->IsAgonizing())
        return;
    CharacterAvatar::Pause();
    Utilities::Stop(_damagedParticles);
    Utilities::Stop(_attackParticles);
    Utilities::Stop(_toClearParticles);
}

void MobAvatar::Shadow(bool active)
{
    for (const Ref<SceneObject> shadow : _shadows)
        shadow->SetActive(active);
}

void MobAvatar::ClearTrails()
{
    for (const Ref<Trail> trail : _trailEffects)
        trail->Clear();
}

void MobAvatar::ClearParticles()
{
    for (const Ref<ParticleSystem> particles : _toClearParticles)
        particles->Clear();
}

// Undoes what the last life may have left: the death material, a tint, an outline, a changed speed
// or an animator switched off.
void MobAvatar::RestoreLook()
{
    Reset();
    SetDefaultMaterial();
    SetOutline(false);
    SetColor(Color::White);
    SetAnimatorActive(true);
    // An animator that was recycled while it was paused still has the last life's parameters.
    Move(false, false);
    ClearTrails();
    ClearParticles();
}

void MobAvatar::OnInitialized()
{
    RestoreLook();
    Shadow(false);
    SetOffset(Random::Value());
    // The draw is 0 or 1, and a 0 flips the model along x.
    GetTransform().SetLocalScale({Random::Range(0, 2) == 0 ? -1 : 1, 1, 1});
}

void MobAvatar::OnRevived()
{
    RestoreLook();
    // Fall set this layer to 0; left there, a revived mob would take hits without flinching.
    SetAnimatorLayerWeight(FlinchLayer, 1);
}

void MobAvatar::OnDamaged(Pawn&, Damage& damage)
{
    // Stands before the fatal check, so a killing raw hit shows its particles too.
    if (damage.Type == DamageLibrary::DamageType::RAW)
        Utilities::Play(_damagedParticles);
    if (damage.Fatal) {
        Fall();
        return;
    }
    // Turns it to face where the hit came from: at x = 5, struck along +x by a direction of length
    // 1, it looks towards x = 4.
    _mob->Move()->LookAt(_mob->WorldPosition() - damage.WorldDirection());
    Hit();
}

void MobAvatar::Fall()
{
    // Otherwise a flinch from an earlier hit would be laid over the fall.
    SetAnimatorLayerWeight(FlinchLayer, 0);
    SetDeathMaterial();
    SetOutline(false);
    Shadow(false);
    Move(false, false);
    // A stun or a pause has switched it off, and nothing switches a dead mob's back on.
    SetAnimatorActive(true);
    Death(_mob->DieTime(), true);
}

void MobAvatar::OnDied()
{
    ClearTrails();
    Move(false, false);
    Shadow(false);
}

void MobAvatar::OnAimed(Pawn&, bool aimed)
{
    SetOutline(aimed);
}

void MobAvatar::OnAttackBegan()
{
    Move(false, false);
    Attack(_mob->Attack()->Duration(), false);
    _attacked = false;
}

void MobAvatar::OnAttackeUpdated(float progress)
{
    // The first update at or past the trigger time plays them. With a trigger time of 0.4 and
    // updates at 0.3, 0.45 and 0.6, that is the one at 0.45.
    if (_attacked || progress < _mob->Attack()->TriggerTime())
        return;
    Utilities::Play(_attackParticles);
    _attacked = true;
}

void MobAvatar::OnEffectAdded(Effect<Pawn>& effect)
{
    if (const auto tint = TintOf(effect.BaseData()))
        SetColor(*tint);
}

void MobAvatar::OnEffectRemoved()
{
    // White returns once no effect is left; with two running, the end of one keeps the tint as it
    // is. A dying or dead mob keeps its tint until RestoreLook.
    if (_mob->GetEffectHandler().IsEmpty() && !_mob->IsDead() && !_mob->IsAgonizing())
        SetColor(Color::White);
}
