#pragma once

#include "_Game/Menus/GameMenu.h"

class ComboView;
class LevelProgressView;
class LoadoutView;
class MagazineView;
class Player;
class RectTransform;
class SimpleBar;
class SimpleButton;
class Text;
class Weapon;
class WeaponData;

namespace Menus {

/// The HUD of a level. It follows one player from `Show` until it starts to hide.
class PlayerMenu final : public SingleMenu<PlayerMenu> {
public:
    static void Describe(TypeBuilder<PlayerMenu>& type);

    Ref<MagazineView> GetMagazineView() const { return _magazineView; }
    Ref<LoadoutView> GetLoadoutView() const { return _loadoutView; }
    Ref<LevelProgressView> LevelProgress() const { return _levelProgressView; }
    /// Where experience flies to.
    Ref<RectTransform> RankRectTransform() const;

    using Menu::Show;
    /// The weapon in the player's hand is taken up when the showing ends, so the menu needs a transition in.
    void Show(Ref<Player> player);
    void RefreshExperience();
    /// While its player is free to fire, the player's taps pass it to the level.
    std::string_view TouchesPassTo() const override;

private:
    void OnShowEnd() override;
    void OnHideStart() override;

    void OnWeaponViewSelected(Ref<WeaponData> weaponData);
    void OnWeaponHandlerEquipped(Weapon& weapon, WeaponData& data);
    void OnWeaponHandlerUnEquipped(Weapon& weapon, WeaponData& data);
    void OnWeaponHandlerReloaded(Ref<Weapon> weapon, bool began);
    void ShowMagazine(const Weapon& weapon, bool instant);
    void OnComboChange();
    void OnPauseButtonClicked();

    Ref<SimpleButton> _pauseButton;
    Ref<SimpleBar> _simpleBar;
    Ref<MagazineView> _magazineView;
    Ref<LoadoutView> _loadoutView;
    Ref<ComboView> _comboView;
    Ref<Text> _playerRankText;
    Ref<LevelProgressView> _levelProgressView;

    Ref<Player> _player;
    /// The one that the magazine follows.
    Ref<Weapon> _weapon;
};

} // namespace Menus
