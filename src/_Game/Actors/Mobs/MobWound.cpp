/*
 * Keeps a shuffled copy of a mob's wound objects and, on each event that may change the mob's
 * health, switches on those past a cut-off that slides towards the front as health falls.
 */
#include "_Game/Actors/Mobs/MobWound.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Mobs/Mob.h"

REGISTER_TYPE(MobWound);

void MobWound::Describe(TypeBuilder<MobWound>& type)
{
    type.Field("_mob", &MobWound::_mob).With(Optional{});
    type.Field("_wounds", &MobWound::_wounds).With(Optional{});
}

void MobWound::OnCreate()
{
    if (!_mob) {
        Destroy(*this);
        return;
    }
    _mob->Initialized.Add(this, &MobWound::OnHealthChanged);
    _mob->Revived.Add(this, &MobWound::OnHealthChanged);
    _mob->Damaged.Add(this, &MobWound::OnHealthChanged);
    _mob->Healed.Add(this, &MobWound::OnHealthChanged);
    Shuffle();
    Show(0);
}

void MobWound::Shuffle()
{
    _randomizedWounds = _wounds;
    const int count = static_cast<int>(_wounds.size());
    for (Ref<SceneObject>& wound : _randomizedWounds)
        std::swap(wound, _randomizedWounds[Random::Range(0, count)]);
}

void MobWound::OnHealthChanged()
{
    Show(_mob->HealthPercentage());
}

void MobWound::Show(float progression)
{
    const int count = static_cast<int>(_randomizedWounds.size());
    // With 4 wounds, full health gives 4 and hides them all, half gives 2 and shows only index 3,
    // and none gives 0 and shows 1 to 3. The clamp is needed because a fatal blow is reported with
    // health below zero.
    const int lastHidden = Math::FloorToInt(Math::Clamp01(progression) * static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        _randomizedWounds[i]->SetActive(i > lastHidden);
}
