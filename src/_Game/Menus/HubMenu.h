#pragma once

#include "_Game/Menus/GameMenu.h"

class ItemView;
class LevelData;
class LevelLibraryLayout;
class RankView;
class SimpleButton;
class UIImage;

namespace Menus {

/// Where the player chooses a level, and sees their rank.
class HubMenu final : public SingleMenu<HubMenu> {
public:
    static void Describe(TypeBuilder<HubMenu>& type);

    /// Nothing for the card beyond the last level.
    Ref<LevelData> SelectedLevelData() const;

private:
    void OnShowStart() override;
    void OnHideStart() override;

    void OnSelected();
    void OnItemClicked();
    void OnStartButtonClicked();
    void OnRanked(int before, int after);

    Ref<ItemView> _damageItemView;
    Ref<ItemView> _healthItemView;
    Ref<LevelLibraryLayout> _levelLibraryLayout;
    Ref<RankView> _rankView;
    Ref<SimpleButton> _startButton;
    /// Shows the focused level's map.
    Ref<UIImage> _backgroundImage;
    bool _addFakeLockedLevel = true;
    bool _clickLevelImageToPlay = false;

    bool _hasStartedLevel = false;
};

} // namespace Menus
