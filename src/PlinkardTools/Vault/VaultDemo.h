#pragma once

#include "PlinkardTools/Vault/AccountDrawer.h"
#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

/// Shows the vault at work: two accounts in drawers, and the first as a pile too. See Scenes/VaultDemo. Its accounts
/// live for the run: it is started on the player's own folder, whose vault it leaves as it found it.
class VaultDemo final : public Component {
public:
    static void Describe(TypeBuilder<VaultDemo>& type);

    /// These two change the first account.
    void Gain(float amount = 1);
    void Spend(float amount = 1);
    /// Saves the vault at once.
    void Store();

    std::shared_ptr<Account> account1;
    std::shared_ptr<Account> account2;
    Ref<AccountDrawer> drawer1;
    Ref<AccountDrawer> drawer2;
    Ref<VaultStack> stack;
    Ref<Currency> currency;

private:
    void OnStart() override;
};

} // namespace PlinkardTools::Vault
