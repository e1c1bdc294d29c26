#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"
#include "PlinkardTools/Vault/Account.h"

namespace PlinkardTools::Vault {

/// The open accounts and their file. Loading refills the accounts that are already open and closes none, so whoever
/// holds or listens to one goes on doing so.
class VaultSave final : public Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<VaultSave>& type);

    /// The account with that id, which is added if there is none.
    std::shared_ptr<Account> OpenAccount(std::string_view id);
    std::shared_ptr<Account> TryGetAccount(std::string_view id) const;
    bool TryCloseAccount(std::string_view id);

private:
    void OnLoaded() override;
    void OnBeforeSave() override;
    void OnBeforeLoad() override;
    void OnAfterLoad() override;

    void RecordAccounts();
    void RestoreAccounts();

    /// In the order in which they were first opened.
    std::vector<std::shared_ptr<Account>> _openAccounts;
    /// The same on their way to or from the file.
    std::vector<AccountData> _records;
};

} // namespace PlinkardTools::Vault
