#pragma once

#include "PlinkardTools/Vault/Collectibles/CurrencyCollectible.h"
#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

/// A pile that a collecter can pick from, which moves the money from the pile's account to the collecter's.
class VaultCollectibleStack final : public VaultStack {
public:
    static void Describe(TypeBuilder<VaultCollectibleStack>& type);

    /// The pile fills a frame later.
    void Link(std::shared_ptr<Account> account) override;

    Ref<SceneObject> SpawnOne(Ref<Currency> currency) override;
    /// Always returns nothing. Into a full pile flies a worthless stand-in for the new ghost.
    Ref<SceneObject> SpawnOneSomewhere(Ref<Currency> currency, Vec3 position) override;
    /// Returns where the object was in `DictIndex`.
    int DeSpawnOne(Ref<Currency> currency) override { return RemoveOne(currency).tableIndex; }
    Ref<CurrencyCollectible> CreateCollectible(Ref<Currency> currency, int index, int amount, bool isColliderOn);
    void Clear() override;
    Vec3 GetNextExistingPosition() const override;

    /// Takes the collectible's worth from the pile's account, and hands its currency's ghosts over with it.
    void CollectInStackCollectible(ICollecter& collecter, Collectible& collectible);

private:
    void OnStart() override;
    void OnDestroy() override;
    Ref<CurrencyCollectible> CreateAt(int slot, Ref<Currency> currency, int amount);
    void Send(CurrencyCollectible& collectible, Vec3 from, Action then);

    /// The test account's.
    Ref<Currency> _currency;

    RoutineHandle _delayedFill;
    std::vector<Tween> _moveTweens;
};

} // namespace PlinkardTools::Vault
