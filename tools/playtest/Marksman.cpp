/*
 * Plays the shooting part of a session, one action at a time. Act first handles a weapon that
 * cannot fire, then considers swapping a short one, and only then shoots or throws. When nothing
 * was done it steps the session by a frame, so that game time moves on. Aims are predicted
 * ReactionTime ahead, while the waits carry a random error, so a shot can miss.
 */
#include "Marksman.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "MenuWork.h"
#include "Session.h"
#include "_Game/Actors/Mobs/BruteBoss.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Hud/Player/WeaponView.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Explosions/Prop.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

namespace {

// In seconds.
constexpr float ReactionTime = 0.2f;
constexpr float MaxTimingError = 0.09f;
/// It fires only where a tap this much early or late would hit too.
constexpr float SafetyMargin = 0.025f;
/// How long it waits for a foe to come within a short weapon's reach.
constexpr float Patience = 6;

/// Where the aim will point after that many seconds.
Vec2 AimIn(const Player& player, float seconds)
{
    const Rotator& rotator = player.GetRotator();
    // At 30 degrees, turning clockwise at 90 a second, 0.2 seconds gives 48 degrees and the
    // direction (0.74, 0.67).
    const float yaw = glm::radians(rotator.Rotation() + rotator.Speed() * seconds * (rotator.Clockwise() ? 1.f : -1.f));
    return {std::sin(yaw), std::cos(yaw)};
}

bool IsVisibleFoe(Ref<Pawn> pawn)
{
    const Vec2 point = Camera::Main()->WorldToScreenPoint(pawn->WorldPosition());
    return !pawn->GetComponent<Prop>() && Rect::FromCorners({}, Screen::Size()).Contains(point);
}

bool IsShortRanged(const WeaponData& data)
{
    return data.GetFireMode() == FireMode::CLEAVE || data.GetBulletMode() == BulletMode::THROWN;
}

/// He keeps his distance, and only a straight shot stops his rock.
bool IsBossAbout()
{
    return std::ranges::any_of(Pawn::Instances(),
                               [](Ref<Pawn> pawn) { return pawn.As<BruteBoss>() && !pawn->IsDead(); });
}

} // namespace

Vec2 FiringPoint()
{
    return Screen::Size() * Vec2(0.5f, 0.35f);
}

void Marksman::Act(Player& player)
{
    WeaponHandler& wielder = player.GetWeaponHandler();
    // Checked on each call, since the player passed in can change. The progress reported this way
    // drives TryPerfectReload.
    if (!wielder.Reloading.Contains(this, &Marksman::OnReloading))
        wielder.Reloading.Add(this, &Marksman::OnReloading);

    if (!wielder.Can()) {
        // Time spent unable to fire does not use up the patience with a short weapon.
        _lastShotFrame = _session.Frame();
        if (!TryPerfectReload(player))
            _session.Step();
        return;
    }

    if (TryTakeLongerWeapon(player))
        return;

    Weapon& weapon = *wielder.GetWeapon();
    const bool charges = weapon.Data()->GetUseMode() == UseMode::CHARGE;
    if (charges ? TryThrow(player, weapon) : TryShoot(player, weapon))
        _lastShotFrame = _session.Frame();
    else
        _session.Step();
}

bool Marksman::TryPerfectReload(Player& player)
{
    const WeaponHandler& wielder = player.GetWeaponHandler();
    const Vec2 window = wielder.QuickReloadSettings.Area;
    if (!wielder.CanPerfectReload() || _reloadProgress < window.x)
        return false;

    // Progress has already reached the start of the window, so the error can only delay the tap,
    // by up to 0.09 seconds.
    _session.Wait(std::abs(TimingError()));
    _session.Tap(FiringPoint());
    return true;
}

bool Marksman::TryShoot(Player& player, Weapon& weapon)
{
    // A visible foe must be in the aim at both 0.175 and 0.225 seconds from now. The tap itself
    // falls between 0.11 and 0.29, so it can still miss.
    for (const float margin : {-SafetyMargin, SafetyMargin}) {
        if (std::ranges::none_of(weapon.Search(AimIn(player, ReactionTime + margin)), IsVisibleFoe))
            return false;
    }
    _session.Wait(ReactionTime + TimingError());
    _session.Tap(FiringPoint());
    return true;
}

bool Marksman::TryThrow(Player& player, Weapon& weapon)
{
    constexpr float LongestCharge = 1.3f;

    const Vec2 origin = player.GetWeaponHandler().Position();
    const Pawn::Pawns inLine = Pawn::Hitscan(origin, AimIn(player, ReactionTime), weapon.Data()->Range());
    const auto foe = std::ranges::find_if(inLine, IsVisibleFoe);
    if (foe == inLine.end())
        return false;

    // Anything can happen while it waits, so it keeps only what can be checked.
    const float distance = glm::distance(origin, (*foe)->PlanePosition());
    // Turns null if the weapon goes away during the waits, when the plain reference would dangle.
    const Ref<Weapon> charging = &weapon;
    _session.Wait(ReactionTime + TimingError());
    _session.Press(FiringPoint());
    // Holds until the growing range reaches the distance noted before, but not much beyond
    // LongestCharge. If the weapon is gone the hold ends too, and the press is still released
    // below.
    for (float held = 0; held < LongestCharge; held += _session.FrameTime()) {
        _session.Step();
        if (!charging || charging->CalculateCurrentChargeRange() >= distance)
            break;
    }
    _session.Wait(std::abs(TimingError()));
    _session.Release();
    return true;
}

bool Marksman::TryTakeLongerWeapon(Player& player)
{
    // At 1/60 second a frame, 360 frames without a shot use up the patience. A living boss makes
    // it look for another weapon at once.
    const float waited = static_cast<float>(_session.Frame() - _lastShotFrame) * _session.FrameTime();
    if (!IsShortRanged(*player.GetWeaponHandler().Data()) || (waited < Patience && !IsBossAbout()))
        return false;

    for (const Ref<WeaponView> card : FindComponents<WeaponView>()) {
        const auto point = TryReach(*card);
        if (point && !IsShortRanged(*card->GetWeaponData())) {
            _session.Tap(*point);
            return true;
        }
    }
    return false;
}

float Marksman::TimingError()
{
    // The difference of two draws makes small errors the common ones.
    const float late = _session.Dice().Value();
    // Drawn in a statement of its own, because C++ leaves the evaluation order of a subtraction's
    // operands open, and swapped draws would flip the sign.
    const float early = _session.Dice().Value();
    return (late - early) * MaxTimingError;
}
