#pragma once

#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

/// A pile to look at, of the currencies that it names.
class VaultVisualStack final : public VaultStack {
public:
    static void Describe(TypeBuilder<VaultVisualStack>& type);

    void Link(std::shared_ptr<Account> account) override;
    /// True also for a currency that the vault does not list.
    bool IsFiltered(Ref<Currency> currency) const override;
    bool IsFiltered(int index) const override;

    Ref<SceneObject> SpawnOne(Ref<Currency> currency) override;
    Ref<SceneObject> SpawnOneSomewhere(Ref<Currency> currency, Vec3 position) override;
    /// Returns where the object was in `Items`.
    int DeSpawnOne(Ref<Currency> currency) override { return RemoveOne(currency).listIndex; }
    Ref<SceneObject> Create(Ref<Currency> currency, int index);

private:
    void OnStart() override;

    /// The indices of the currencies shown. Those of `_currencies` join them at a link.
    std::vector<int> _filters;
    std::vector<Ref<Currency>> _currencies;
};

} // namespace PlinkardTools::Vault
