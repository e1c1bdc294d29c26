#include "PlinkardTools/Vault/VaultSave.h"

#include "PlinkardTools/Vault/Currency.h"

#include <algorithm>
#include <unordered_set>

namespace PlinkardTools::Vault {

REGISTER_TYPE(VaultSave);

void VaultSave::Describe(TypeBuilder<VaultSave>& type)
{
    type.Base<ConfiguredSaveData>();
    // None before the first account is opened.
    type.Field("accounts", &VaultSave::_records).With(Optional{});
}

std::shared_ptr<Account> VaultSave::OpenAccount(std::string_view id)
{
    if (auto account = TryGetAccount(id))
        return account;
    return _openAccounts.emplace_back(std::make_shared<Account>(std::string(id)));
}

std::shared_ptr<Account> VaultSave::TryGetAccount(std::string_view id) const
{
    const auto found = std::ranges::find(_openAccounts, id, &Account::Id);
    return found != _openAccounts.end() ? *found : nullptr;
}

bool VaultSave::TryCloseAccount(std::string_view id)
{
    return std::erase(_openAccounts, TryGetAccount(id)) > 0;
}

void VaultSave::OnLoaded()
{
    ConfiguredSaveData::OnLoaded();
    RestoreAccounts();
}

void VaultSave::OnBeforeSave()
{
    ConfiguredSaveData::OnBeforeSave();
    RecordAccounts();
}

void VaultSave::OnBeforeLoad()
{
    ConfiguredSaveData::OnBeforeLoad();
    // So that with no file to read, the accounts come back as they are now.
    RecordAccounts();
}

void VaultSave::OnAfterLoad()
{
    // Spending stops at 0, so a debt is damage, and it would swallow all that is earned; nor does any gain go past
    // the largest balance.
    constexpr auto Largest = static_cast<float>(Currency::LargestBalance);
    for (AccountData& record : _records) {
        for (float& amount : record.Currencies)
            amount = std::clamp(amount, 0.0f, Largest);
    }
    RestoreAccounts();
}

void VaultSave::RecordAccounts()
{
    _records.clear();
    for (const auto& account : _openAccounts)
        _records.push_back(*account);
}

void VaultSave::RestoreAccounts()
{
    std::unordered_set<std::string_view> restored;
    for (const AccountData& record : _records) {
        if (restored.insert(record.Id).second)
            static_cast<AccountData&>(*OpenAccount(record.Id)) = record;
    }
}

} // namespace PlinkardTools::Vault
