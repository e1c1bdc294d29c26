#pragma once

#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "PlinkardTools/Vault/Currency.h"

namespace PlinkardTools::Vault {

/// Makes currencies into objects in the world. For a currency that the vault does not list, it makes nothing and
/// calls nothing back.
class VaultSpawner final : public Core::DesignPatterns::SingletonAutoInitialize<VaultSpawner> {
public:
    static void Describe(TypeBuilder<VaultSpawner>& type);

    /// A copy of the currency's `Prefab`, or else a cube in its colour.
    Ref<SceneObject> CreateCurrencyPrefab(Ref<Currency> currency, Vec3 position);
    /// A copy of the currency's `Collectible`, or else its plain look, unturned and made collectible.
    Ref<CurrencyCollectible> CreateCurrencyCollectible(Ref<Currency> currency, int amount, Vec3 position,
                                                       Quat rotation);
    Ref<CurrencyCollectible> CreateCurrencyCollectible(Ref<Currency> currency, int amount, Vec3 position,
                                                       bool randomizeRotation = true);

    /// The currency's look jumps from one place to another and vanishes.
    void CurrencyJumpAnimation(Ref<Currency> currency, Vec3 from, Vec3 to, float duration = 0.5f, Action then = {});
    /// A collectible jumps there, and can be picked up once it has landed.
    void CurrencyJumpIntoCollectible(Ref<Currency> currency, int amount, Vec3 from, Vec3 to, float duration = 0.5f,
                                     std::function<void(CurrencyCollectible&)> then = {}, bool destroyAtEnd = false);

    /// Takes an object out of play at once: back to its pool if it came from one, and otherwise for good.
    static void Remove(Ref<SceneObject> object);

private:
    Tween Jump(Transform& object, Vec3 to, float duration) const;

    /// The least and the most height of a jump.
    Vec2 _jumpAnimationForceInterval{1, 1.5f};
};

} // namespace PlinkardTools::Vault
