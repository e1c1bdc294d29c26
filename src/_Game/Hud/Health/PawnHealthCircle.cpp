/*
 * Ties a health ring to a pawn's events. On creation it finds its pawn and subscribes;
 * initialisation and revival then share one handler, which sets the ring up afresh. Damage,
 * healing and death update or fade it, with `CurrentMode` read at the event to decide whether it
 * may appear.
 */
#include "_Game/Hud/Health/PawnHealthCircle.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Levels/Data/Palette.h"

REGISTER_TYPE(PawnHealthCircle);

namespace {

constexpr float Thickness = 0.25f;
/// Palette ids, by faction.
constexpr std::array FactionColors{"Player", "Opponent", "Ally"};

} // namespace

void PawnHealthCircle::Describe(TypeBuilder<PawnHealthCircle>& type)
{
    type.Base<HealthCircle>();
    type.Field("_palette", &PawnHealthCircle::_palette).With(Required{});
    type.Field("_pawn", &PawnHealthCircle::_pawn).With(Optional{});
}

void PawnHealthCircle::OnCreate()
{
    if (!_pawn)
        _pawn = GetComponentInParent<Pawn>();
    if (!_pawn) {
        // Without a pawn the whole scene object goes, not just this component, and nothing is
        // subscribed.
        Destroy(GetSceneObject());
        return;
    }
    _pawn->Initialized.Add(this, &PawnHealthCircle::OnInitialized);
    _pawn->Died.Add(this, &PawnHealthCircle::OnDied);
    _pawn->Damaged.Add(this, &PawnHealthCircle::OnDamaged);
    _pawn->Healed.Add(this, &PawnHealthCircle::OnHealed);
    _pawn->Revived.Add(this, &PawnHealthCircle::OnInitialized);
}

void PawnHealthCircle::OnInitialized(Pawn&)
{
    // The fade that ended its last life must not run on into this one.
    if (IsFading())
        HideAtOnce();

    // The faction serves as an index into `FactionColors`, so 0 picks "Player". A value outside
    // the table, such as -1 or 3, leaves the fill colour as it was.
    if (const int faction = _pawn->Faction(); faction >= 0 && faction < std::ssize(FactionColors))
        SetFillColor(_palette->GetColorById(FactionColors[faction]));
    SetThickness(Thickness);
    SetRadius(_pawn->Radius() * _radiusMultiplier);
    SetMaxHealth(_pawn->MaxHealth());
    SetHealth(_pawn->Health(), true);

    if (CurrentMode == Mode::DEFAULT)
        FadeIn();
    else
        HideAtOnce();
}

void PawnHealthCircle::OnDamaged(Pawn&, Damage& damage)
{
    if (CurrentMode == Mode::NEVER)
        return;
    SetHealth(_pawn->Health(), false);
    // A fatal hit fades the ring out instead of in. `OnDied` asks for the same fade, so a death
    // also hides the ring when no fatal hit came through here.
    if (damage.Fatal)
        FadeOut(true);
    else if (CurrentMode == Mode::ONLY_WHEN_IT && !IsFading())
        FadeIn();
}

void PawnHealthCircle::OnDied()
{
    if (CurrentMode != Mode::NEVER)
        FadeOut(true);
}

void PawnHealthCircle::OnHealed()
{
    // Healing updates the amount in every mode but does not bring a hidden ring into view.
    SetHealth(_pawn->Health(), false);
}
