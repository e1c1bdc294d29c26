#pragma once

#include "Engine/Tween/Tween.h"
#include "_Game/Menus/GameMenu.h"

class Text;
class UIImage;

namespace Menus {

/// A level's number over a bar that slides.
class MenuLevelProgress final : public SingleMenu<MenuLevelProgress> {
public:
    static constexpr float REFRESH_TIME = 0.15f;

    static void Describe(TypeBuilder<MenuLevelProgress>& type);

    /// Empties the bar. Level 0 shows no number.
    void Setup(int level = 0);
    /// From 0 to 1. Ignored while it is not shown.
    void Refresh(float value);

private:
    Ref<Text> _levelInfoText;
    Ref<UIImage> _fillMask;

    Tween _refresher;
};

} // namespace Menus
