/*
 * Shoves a pawn along the projectile's direction when the two touch. The instance listens to
 * Touched while applied and moves the pawn with a tween, of which it holds one at a time.
 * Intensity is the distance and the delay is how long the move takes.
 */
#include "_Game/Weapons/Effects/Kinds/Projectiles/PushEffect.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Runtime/Weapon.h"

class PushEffect::Instance final : public EffectInstance<PushEffect, Projectile> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Projectile& target) override
    {
        target.Touched.Add(this, &Instance::OnTargetTouched);
        return true;
    }

    void UnApply(Projectile& target) override
    {
        // Ends a shove that is still running when the effect comes off the projectile.
        _push.Kill();
        target.Touched.Remove(this, &Instance::OnTargetTouched);
    }

    void OnTargetTouched(Projectile& projectile, Pawn& pawn)
    {
        pawn.Hit();
        // The previous shove ends before the new position is read, so two tweens of this instance
        // never pull at once.
        _push.Kill();
        // A pawn at x = 2, hit along +x with an intensity of 3, is headed for x = 5.
        const Vec3 end = pawn.WorldPosition() + projectile.WorldDirection() * Data().Intensity();
        _push = Tweens::Move(pawn.GetTransform(), end, Data()._delay).SetEase(Ease::OutQuad);
    }

    Tween _push;
};

REGISTER_TYPE(PushEffect);

namespace {

/// In seconds: the pawn may be hit meanwhile, but is stuck in the shove until it ends.
constexpr double LongestShove = 10;

} // namespace

void PushEffect::Describe(TypeBuilder<PushEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Delay", &PushEffect::_delay).With(Range{0, LongestShove});
    type.Check(&PushEffect::CheckIntensity);
}

void PushEffect::CheckIntensity() const
{
    // Farther, a mob could land where no ray reaches it and from where it never walks back.
    EffectData::CheckIntensity({0, Weapon::MAX_RANGE}, "the metres of a shove");
}

std::shared_ptr<Effect<Projectile>> PushEffect::CreateInstance(Projectile& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string PushEffect::Print() const
{
    return "Your bullets " + PrintEffectVerb("Push") + " your targets for " + PrintIntensity() + " meters";
}

// Empty if there is no tier below or if it is of another kind. An intensity of 3.5 after 2 shows
// as 1.5.
EffectData::StatChanges PushEffect::TryGetStatChange() const
{
    const auto previous = PreviousTier().As<PushEffect>();
    if (!previous)
        return {};
    return Differences({{"Force", Intensity() - previous->Intensity()}});
}
