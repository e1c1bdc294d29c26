#pragma once

#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/AccountCurrencyDrawer.h"

class VerticalLayoutGroup;

namespace PlinkardTools::Vault {

/// Lists what an account holds, a row for each currency, and punches the row whose amount changes.
class AccountDrawer final : public Component {
public:
    static void Describe(TypeBuilder<AccountDrawer>& type);

    /// Hides the row template and removes the rows.
    void Initialize();

    /// Builds the rows anew and follows this account in place of the last. Null is ignored.
    void Link(std::shared_ptr<Account> account);
    /// Stops following; the rows stay as they are.
    void Unlink();

    /// By currency index.
    const std::vector<Ref<AccountCurrencyDrawer>>& Items() const { return _items; }
    /// Appends a blank row.
    Ref<AccountCurrencyDrawer> Create();
    void Clear();

    /// Shows a change of `amount` in the currency's row.
    void TryBump(Ref<Currency> currency, float amount, Vec3 position = {});
    void Bump(Ref<AccountCurrencyDrawer> row, Ref<Currency> currency, float amount, Vec3 position = {});

private:
    void CreateMissingRows();
    void Fill(AccountCurrencyDrawer& row, Currency& currency) const;

    Ref<VerticalLayoutGroup> _layout;
    Ref<AccountCurrencyDrawer> _prefab;

    std::vector<Ref<AccountCurrencyDrawer>> _items;
    std::shared_ptr<Account> _account;
    /// One of each for the whole drawer: a bump that comes while they run restarts them on the row that has them.
    Tween _scaleTweener;
    Tween _colorTweener;
};

} // namespace PlinkardTools::Vault
