/*
 * Connects one player's weapons, combo and rank to the views of the HUD. Show subscribes to the
 * player's events and OnHideStart removes those subscriptions; in between, handlers copy the
 * current state into the views. The magazine also listens to the equipped weapon itself, from
 * OnWeaponHandlerEquipped to OnWeaponHandlerUnEquipped.
 */
#include "_Game/Menus/PlayerMenu.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerCombo.h"
#include "_Game/Hud/Player/ComboView.h"
#include "_Game/Hud/Player/LevelProgressView.h"
#include "_Game/Hud/Player/LoadoutView.h"
#include "_Game/Hud/Player/MagazineView.h"
#include "_Game/Hud/Widgets/SimpleBar.h"
#include "_Game/Hud/Widgets/SimpleButton.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Menus/PauseMenu.h"
#include "_Game/Weapons/Data/AmmoData.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

namespace Menus {

REGISTER_TYPE(PlayerMenu);

void PlayerMenu::Describe(TypeBuilder<PlayerMenu>& type)
{
    type.Base<Menu>();
    type.Field("_pauseButton", &PlayerMenu::_pauseButton).With(Required{});
    type.Field("_simpleBar", &PlayerMenu::_simpleBar).With(Required{});
    type.Field("_magazineView", &PlayerMenu::_magazineView).With(Required{});
    type.Field("_loadoutView", &PlayerMenu::_loadoutView).With(Required{});
    type.Field("_comboView", &PlayerMenu::_comboView).With(Required{});
    type.Field("_playerRankText", &PlayerMenu::_playerRankText).With(Required{});
    type.Field("_levelProgressView", &PlayerMenu::_levelProgressView).With(Required{});
}

Ref<RectTransform> PlayerMenu::RankRectTransform() const
{
    return _playerRankText->GetRectTransform();
}

// Showing the player already followed does nothing, as a second round of subscriptions would make
// each handler run twice per event.
void PlayerMenu::Show(Ref<Player> player)
{
    if (!player || player == _player)
        return;

    // _player is still unset during this call, so an OnShowEnd that ran within it would find no
    // weapon to take up.
    Show();
    _player = player;
    WeaponHandler& weapons = player->GetWeaponHandler();
    _loadoutView->Initialize(weapons);

    _loadoutView->Selected.Add(this, &PlayerMenu::OnWeaponViewSelected);
    weapons.Equipped.Add(this, &PlayerMenu::OnWeaponHandlerEquipped);
    weapons.UnEquipped.Add(this, &PlayerMenu::OnWeaponHandlerUnEquipped);
    weapons.Reloaded.Add(this, &PlayerMenu::OnWeaponHandlerReloaded);
    player->Combo().Changed.Add(this, &PlayerMenu::OnComboChange);
    player->Rank().Gained.Add(this, &PlayerMenu::RefreshExperience);
    player->Rank().Ranked.Add(this, &PlayerMenu::RefreshExperience);
    _pauseButton->Clicked.Add(this, &PlayerMenu::OnPauseButtonClicked);

    // The last player may have left a combo on show.
    OnComboChange();
    RefreshExperience();
}

void PlayerMenu::RefreshExperience()
{
    if (!_player)
        return;
    const PawnRank& rank = _player->Rank();
    _playerRankText->SetText(Format::Number(rank.Rank()));
    // The range is set before the amount, so that the experience is measured against the current
    // rank's requirement.
    _simpleBar->SetMax(rank.GetExperienceRequire(), true);
    _simpleBar->SetCurrent(rank.Experience(), false);
}

std::string_view PlayerMenu::TouchesPassTo() const
{
    // Both results are string literals, so the returned view stays valid after the call.
    return _player && _player->Active.Value() ? "the level" : "";
}

// The weapon in hand may have been equipped before Show subscribed, in which case no event tells
// of it. Its selection and equipping are therefore played through by hand.
void PlayerMenu::OnShowEnd()
{
    if (const Ref<Weapon> weapon = _player ? _player->GetWeaponHandler().GetWeapon() : nullptr) {
        _loadoutView->OnWeaponViewSelected(weapon->Data());
        OnWeaponHandlerEquipped(*weapon, *weapon->Data());
    }
}

void PlayerMenu::OnHideStart()
{
    _loadoutView->Selected.RemoveAll(this);
    _pauseButton->Clicked.RemoveAll(this);
    // _player is cleared first, so a handler that still gets called from here on finds no player
    // and returns.
    if (const Ref<Player> player = std::exchange(_player, {})) {
        WeaponHandler& weapons = player->GetWeaponHandler();
        weapons.Equipped.RemoveAll(this);
        weapons.UnEquipped.RemoveAll(this);
        weapons.Reloaded.RemoveAll(this);
        player->Combo().Changed.RemoveAll(this);
        player->Rank().Gained.RemoveAll(this);
        player->Rank().Ranked.RemoveAll(this);
    }
}

void PlayerMenu::OnWeaponViewSelected(Ref<WeaponData> weaponData)
{
    if (!_player)
        return;
    // The result of TryEquip is not used: the loadout becomes interactable whether or not the
    // weapon was equipped.
    _player->TryEquip(weaponData, false);
    _loadoutView->SetInteractable(true);
}

// Redraws the magazine each time but subscribes once per weapon. OnShowEnd can announce a weapon
// that the Equipped event has already brought, and without the check each shot would then call
// Shoot twice.
void PlayerMenu::OnWeaponHandlerEquipped(Weapon& weapon, WeaponData& /*data*/)
{
    ShowMagazine(weapon, true);
    if (_weapon == &weapon)
        return;

    _weapon = weapon;
    weapon.Shot.Add(this, [this] { _magazineView->Shoot(); });
    weapon.Reloaded.Add(this, [this] { _magazineView->Reload(false); });
    // Holds its own reference to the weapon, because _weapon may be empty or another one by the
    // time this runs.
    weapon.Magazine().Updated.Add(this, [this, followed = _weapon] { ShowMagazine(*followed, true); });
}

void PlayerMenu::OnWeaponHandlerUnEquipped(Weapon& weapon, WeaponData& /*data*/)
{
    weapon.Shot.RemoveAll(this);
    weapon.Reloaded.RemoveAll(this);
    weapon.Magazine().Updated.RemoveAll(this);
    // Cleared only if it is still this weapon. When the Equipped of a new weapon comes before the
    // UnEquipped of the old, _weapon already names the new one and has to stay.
    if (_weapon == &weapon)
        _weapon = {};
}

// Redraws at the beginning and at the end of a reload alike, since the flag is ignored, and
// without the instant change that equipping asks for.
void PlayerMenu::OnWeaponHandlerReloaded(Ref<Weapon> weapon, bool /*began*/)
{
    if (weapon && _player)
        ShowMagazine(*weapon, false);
}

void PlayerMenu::ShowMagazine(const Weapon& weapon, bool instant)
{
    _magazineView->Initialize(*weapon.Data()->Ammo(), weapon.Magazine().Value(), weapon.Ammo(), instant);
}

void PlayerMenu::OnComboChange()
{
    if (!_player)
        return;
    // The maximum goes first, so the count is set against this player's limit.
    _comboView->SetMax(static_cast<float>(_player->Combo().Max()));
    _comboView->SetCombo(_player->Combo().Count());
}

void PlayerMenu::OnPauseButtonClicked()
{
    // A level that is already paused gets no pause menu on top.
    if (!Level::Paused())
        PauseMenu::Instance()->Show();
}

} // namespace Menus
