/*
 * Runs the level choice between one showing and the next hiding. OnShowStart subscribes to the
 * layout, the start button and RankMaster, then fills the cards; OnHideStart undoes this. The
 * layout's index is the only record of the choice, and SelectedLevelData turns it into a level for
 * both the display and the start.
 */
#include "_Game/Menus/HubMenu.h"

#include "Engine/Engine.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Hud/Hub/LevelLibraryLayout.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Hud/Widgets/RankView.h"
#include "_Game/Hud/Widgets/SimpleButton.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Menus/RankBonuses.h"
#include "_Game/Menus/RankUpMenu.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"

namespace Menus {

REGISTER_TYPE(HubMenu);

void HubMenu::Describe(TypeBuilder<HubMenu>& type)
{
    type.Base<Menu>();
    type.Field("_damageItemView", &HubMenu::_damageItemView).With(Required{});
    type.Field("_healthItemView", &HubMenu::_healthItemView).With(Required{});
    type.Field("_levelLibraryLayout", &HubMenu::_levelLibraryLayout).With(Required{});
    type.Field("_rankView", &HubMenu::_rankView).With(Required{});
    type.Field("_startButton", &HubMenu::_startButton).With(Required{});
    type.Field("_backgroundImage", &HubMenu::_backgroundImage).With(Required{});
    type.Field("_addFakeLockedLevel", &HubMenu::_addFakeLockedLevel);
    type.Field("_clickLevelImageToPlay", &HubMenu::_clickLevelImageToPlay);
}

// The layout can hold one card more than there are levels, so the index is checked against the
// list: with 5 levels, index 5 gives null. Callers have to test for that.
Ref<LevelData> HubMenu::SelectedLevelData() const
{
    const std::vector<Ref<LevelData>>& levels = GameManager::Library()->Levels()->Items();
    const int index = _levelLibraryLayout->Index();
    return Utilities::Inside(index, levels) ? levels[index] : nullptr;
}

void HubMenu::OnShowStart()
{
    _hasStartedLevel = false;
    _levelLibraryLayout->SelectedItemClicked.Add(this, &HubMenu::OnItemClicked);
    _levelLibraryLayout->ItemSelected.Add(this, &HubMenu::OnSelected);
    _startButton->Clicked.Add(this, &HubMenu::OnStartButtonClicked);
    RankMaster::Ranked.Add(this, &HubMenu::OnRanked);

    _levelLibraryLayout->Initialize(GameManager::Library()->Levels()->Items(), _addFakeLockedLevel);
    // The cards have to be in place before one of them can be focused.
    _levelLibraryLayout->Focus(SaveMaster::GetSave<PlayerSave>()->LevelUnlocked);
    _rankView->Refresh();
    ShowRankBonuses(*_damageItemView, *_healthItemView);
    // Called directly so that button and background match the focused card even if Focus raised no
    // event.
    OnSelected();
}

void HubMenu::OnHideStart()
{
    _levelLibraryLayout->SelectedItemClicked.RemoveAll(this);
    _levelLibraryLayout->ItemSelected.RemoveAll(this);
    _startButton->Clicked.RemoveAll(this);
    RankMaster::Ranked.RemoveAll(this);
    _levelLibraryLayout->Clear();
}

void HubMenu::OnSelected()
{
    // Without a level the button is disabled and the background keeps its last picture.
    const Ref<LevelData> level = SelectedLevelData();
    _startButton->SetInteractable(level && level->Unlocked());
    _startButton->SetText(level ? "start\n<size=32>" + level->DisplayName : "locked");
    if (level)
        _backgroundImage->SetSprite(level->MapData->Icon);
}

void HubMenu::OnItemClicked()
{
    if (_clickLevelImageToPlay)
        OnStartButtonClicked();
}

void HubMenu::OnStartButtonClicked()
{
    // A tap on a card also ends up here and passes by the button's interactable state, so the lock
    // is checked again. The flag is exchanged last: a tap on a locked level does not set it, while
    // a second tap on an open one finds it set and loads nothing.
    const Ref<LevelData> level = SelectedLevelData();
    if (level && level->Unlocked() && !std::exchange(_hasStartedLevel, true))
        GameManager::Instance()->Load(level, _levelLibraryLayout->Index());
}

void HubMenu::OnRanked(int before, int after)
{
    RankUpMenu::Instance()->Show(before, after, {});
}

} // namespace Menus
