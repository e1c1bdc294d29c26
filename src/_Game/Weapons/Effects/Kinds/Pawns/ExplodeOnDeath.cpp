#include "_Game/Weapons/Effects/Kinds/Pawns/ExplodeOnDeath.h"

#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

class ExplodeOnDeath::Instance final : public EffectInstance<ExplodeOnDeath, Pawn> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(Pawn& target) override
    {
        if (target.IsDead())
            return false;
        target.Damaged.Add(this, &Instance::OnDamaged);
        return true;
    }

    void UnApply(Pawn& target) override { target.Damaged.Remove(this, &Instance::OnDamaged); }

    // The pawn refuses damage while its fatal hit is being reported, so no blast can bring it back here.
    void OnDamaged(Pawn& pawn, Damage& damage)
    {
        if (!damage.Fatal)
            return;
        const ExplodeOnDeath& data = Data();
        if (data._onlyOnce)
            UnApply(pawn);

        const auto victims = ExplosionMaster::Instance()->Explosion(data._explosionType, pawn.WorldPosition(),
                                                                    data._range, data.Intensity(), Pawn::NoFaction);
        for (const Ref<EffectData> effect : data._effects) {
            for (const Ref<Pawn> victim : victims)
                victim->GetEffectHandler().Add(*victim, effect);
        }
    }
};

REGISTER_TYPE(ExplodeOnDeath);

namespace {

/// In metres: an arena across. A blast spares no faction, and a wider one would reach the player from anywhere.
constexpr Range BlastRadii{0, 20};

} // namespace

void ExplodeOnDeath::Describe(TypeBuilder<ExplodeOnDeath>& type)
{
    type.Base<EffectData>();
    type.Field("ExplosionType", &ExplodeOnDeath::_explosionType);
    type.Field("Effects", &ExplodeOnDeath::_effects).With(Optional{});
    type.Field("Range", &ExplodeOnDeath::_range).With(BlastRadii);
    type.Field("OnlyOnce", &ExplodeOnDeath::_onlyOnce);
}

std::shared_ptr<Effect<Pawn>> ExplodeOnDeath::CreateInstance(Pawn& target)
{
    return std::make_shared<Instance>(*this, target);
}

std::string ExplodeOnDeath::Print() const
{
    return PrintEffectVerb("Explode") + " on Death Dealing " + PrintIntensity();
}
