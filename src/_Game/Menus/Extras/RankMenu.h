#pragma once

#include "_Game/Menus/GameMenu.h"

class HealthView;
class Text;

namespace Menus {

/// A small panel that follows the persistent rank while it is shown.
class RankMenu final : public SingleMenu<RankMenu> {
public:
    static void Describe(TypeBuilder<RankMenu>& type);

    void Refresh();

private:
    void OnShowStart() override;
    void OnHideStart() override;

    /// Serves as the gauge of experience.
    Ref<HealthView> _healthView;
    Ref<Text> _rankText;
};

} // namespace Menus
