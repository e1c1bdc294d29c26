/*
 * Drives a fill bar with one tween. Setup resets bar and number for a level, and Refresh then
 * slides the fill to each new value.
 */
#include "_Game/Menus/Extras/MenuLevelProgress.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/UITweens.h"

namespace Menus {

REGISTER_TYPE(MenuLevelProgress);

void MenuLevelProgress::Describe(TypeBuilder<MenuLevelProgress>& type)
{
    type.Base<Menu>();
    type.Field("_levelInfoText", &MenuLevelProgress::_levelInfoText).With(Required{});
    type.Field("_fillMask", &MenuLevelProgress::_fillMask).With(Required{});
}

void MenuLevelProgress::Setup(int level)
{
    // A slide still running would refill the bar after it is emptied.
    _refresher.Kill();
    _fillMask->SetFillAmount(0);
    _levelInfoText->SetText(level > 0 ? Format::Number(level) : "");
}

void MenuLevelProgress::Refresh(float value)
{
    if (!GetSceneObject().IsActiveInHierarchy())
        return;
    // Replaces the previous slide, so that two tweens never write the same fill.
    _refresher.Kill();
    _refresher = Tweens::Fill(_fillMask, value, REFRESH_TIME).SetEase(Ease::Linear);
}

} // namespace Menus
