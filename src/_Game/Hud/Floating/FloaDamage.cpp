/*
 * Turns damage and heals into floating numbers, choosing text, colour and size before handing them
 * to FloaText. Both kinds claim a place above the pawn in _activeTextPositions, and a routine
 * drops the claim a second later. A heal is drawn at its claimed place, pushed aside if another
 * claim is near, while a damage number is attached to the pawn's transform.
 */
#include "_Game/Hud/Floating/FloaDamage.h"

#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Text/Format.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/HudRanges.h"
#include "_Game/Levels/Data/Palette.h"

REGISTER_TYPE(FloaDamage);

namespace {

constexpr int ElementalSize = 54;
constexpr int HurtSize = 64;
constexpr int HealSize = 14;
constexpr float ClaimSeconds = 1;

} // namespace

void FloaDamage::Describe(TypeBuilder<FloaDamage>& type)
{
    type.Base<Singleton>();
    type.Field("_active", &FloaDamage::_active);
    // Left out, the floating texts' own; with no library, the player's numbers are white.
    type.Field("_font", &FloaDamage::_font).With(Optional{});
    type.Field("_fontMaterial", &FloaDamage::_fontMaterial).With(Optional{});
    type.Field("_library", &FloaDamage::_library).With(Optional{});
    type.Field("_palette", &FloaDamage::_palette).With(Required{});
    type.Field("_speed", &FloaDamage::_speed).With(HudRanges::Animation);
    type.Field("_size", &FloaDamage::_size).With(HudRanges::FontSize);
    type.Field("_minDistance", &FloaDamage::_minDistance).With(Ranges::Distance);
    type.Field("_ceil", &FloaDamage::_ceil);
    type.Field("_randomOffsetRange", &FloaDamage::_randomOffsetRange).With(Ranges::Position);
}

void FloaDamage::ShowDamage(const Damage& damage)
{
    const Ref<FloaText> texts = FloaText::Instance();
    // Returns before any place is claimed, so a number that is not shown pushes no other aside.
    if (!_active || !damage.Target || !texts)
        return;

    // Only amounts below 1 are rounded up here: 0.3 becomes 1, 0 stays 0, and 2.4 is left to the
    // number format.
    const float amount = _ceil && damage.Amount < 1 ? std::ceil(damage.Amount) : damage.Amount;
    const std::string number = Format::Number(amount, "F0");
    Transform& target = damage.Target->GetTransform();
    // The number sits on the pawn; the claim only keeps heals out of its way.
    ClaimPositionAbove(*damage.Target);

    // Hits from outside the player's faction are red with a minus sign. Damage with no damager
    // falls into the other branch and looks like the player's own.
    if (damage.Damager && damage.Damager->Faction() != Pawn::PlayerFaction) {
        texts->Show(target, "-" + number, Look(_palette->GetColorById("red"), HurtSize));
    } else {
        // White stands in both for a missing library and for a type that it does not list.
        const DamageLibrary::Item* item = _library ? _library->TryGet(damage.Type) : nullptr;
        const int size = damage.Type == DamageLibrary::DamageType::RAW ? _size : ElementalSize;
        texts->Show(target, number, Look(item ? item->Color : Color::White, size));
    }
}

void FloaDamage::ShowHeal(const Heal& heal)
{
    const Ref<FloaText> texts = FloaText::Instance();
    if (!_active || !heal.Target || !texts)
        return;
    texts->Show(ClaimPositionAbove(*heal.Target), Format::Composite("+{0}", heal.Amount),
                Look(_palette->GetColorById("green"), HealSize));
}

Vec3 FloaDamage::GetAdjustedPosition(Vec3 position) const
{
    const auto clashes = [&](Vec3 taken) { return glm::distance(taken, position) < _minDistance; };
    if (std::ranges::any_of(_activeTextPositions, clashes)) {
        // One random step on each of x and y, with depth left alone. With the default range of
        // -0.5 to 0.5, the number moves by at most half a unit on each axis.
        position.x += Random::Range(_randomOffsetRange.x, _randomOffsetRange.y);
        position.y += Random::Range(_randomOffsetRange.x, _randomOffsetRange.y);
    }
    return position;
}

FloaTextOptions FloaDamage::Look(Color color, int fontSize) const
{
    return {.animationSpeed = _speed, .font = _font, .color = color, .fontSize = fontSize, .material = _fontMaterial};
}

Vec3 FloaDamage::ClaimPositionAbove(const Pawn& pawn)
{
    // Twice the radius above the pawn's position: a radius of 0.5 puts the number 1 unit up.
    const Vec3 position = GetAdjustedPosition(pawn.WorldPosition() + Axis::Up * pawn.Radius() * 2.0f);
    // The adjusted place is stored, not the one first wanted, so later numbers keep clear of where
    // this one really is.
    _activeTextPositions.push_back(position);
    StartRoutine(CleanupPosition(position, ClaimSeconds));
    return position;
}

// Takes the position by value, so that the coroutine has its own copy after the wait.
Routine FloaDamage::CleanupPosition(Vec3 position, float delay)
{
    co_await Seconds{delay};
    // An exact match works because the routine holds the very value that was stored. If two claims
    // are equal, each routine removes one of them.
    if (const auto claim = std::ranges::find(_activeTextPositions, position); claim != _activeTextPositions.end())
        _activeTextPositions.erase(claim);
}
