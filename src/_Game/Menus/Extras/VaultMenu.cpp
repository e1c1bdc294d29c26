/*
 * Puts an account into the drawer and then shows the menu. A null account leaves the menu as it
 * is, whereas ShowMainAccount hides it when there is no main account.
 */
#include "_Game/Menus/Extras/VaultMenu.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/AccountDrawer.h"
#include "PlinkardTools/Vault/Vault.h"

namespace Menus {

REGISTER_TYPE(VaultMenu);

void VaultMenu::Describe(TypeBuilder<VaultMenu>& type)
{
    type.Base<Menu>();
    type.Field("_accountDrawer", &VaultMenu::_accountDrawer).With(Required{});
    type.Method("ShowMainAccount", &VaultMenu::ShowMainAccount);
}

void VaultMenu::Show(std::shared_ptr<Account> account)
{
    if (!account)
        return;
    _accountDrawer->Link(std::move(account));
    Show();
}

void VaultMenu::ShowMainAccount()
{
    // MainAccount is only looked at once the vault is initialized.
    if (Vault::IsInitialized() && Vault::MainAccount)
        Show(Vault::MainAccount);
    else
        Hide();
}

} // namespace Menus
