#pragma once

#include "_Game/Menus/GameMenu.h"

namespace Menus {

/// Lists what an account holds.
class VaultMenu final : public SingleMenu<VaultMenu> {
public:
    static void Describe(TypeBuilder<VaultMenu>& type);

    using Menu::Show;
    void Show(std::shared_ptr<Account> account);
    /// Hides while the player has none.
    void ShowMainAccount();

private:
    Ref<AccountDrawer> _accountDrawer;
};

} // namespace Menus
