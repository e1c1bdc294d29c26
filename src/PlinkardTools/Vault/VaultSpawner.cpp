/*
 * Turns a currency into scene objects, from its own assets where it has them and from a tinted
 * cube otherwise. The creating methods ask the vault whether it lists the currency and return an
 * empty reference if not, which the two jump methods test before going on. Both jumps build their
 * object at the start point, share one tween helper and finish in a completion callback, where the
 * caller's function runs before the object is destroyed or made collectible.
 */
#include "PlinkardTools/Vault/VaultSpawner.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tweens.h"
#include "PlinkardTools/Core/DesignPatterns/ObjectPooler.h"
#include "PlinkardTools/Vault/Collectibles/CurrencyCollectible.h"
#include "PlinkardTools/Vault/Vault.h"

namespace PlinkardTools::Vault {

using Core::DesignPatterns::ObjectPooler;

namespace {

Ref<SceneObject> CreateCube(Color color, Vec3 position)
{
    constexpr float Side = 0.5f;
    const Ref<SceneObject> cube = SceneObject::Create("Cube");
    cube->GetTransform().SetLocalPose(position, {}, Vec3(Side));

    // The colour sits in this renderer's own property block, so cubes of two currencies can differ
    // while both use the one cube mesh.
    PropertyBlock block;
    block.SetColor("_Color", color);
    const Ref<MeshRenderer> renderer = cube->AddComponent<MeshRenderer>();
    renderer->SetMesh(Mesh::Cube());
    renderer->SetPropertyBlock(block);
    return cube;
}

} // namespace

REGISTER_TYPE(VaultSpawner);

void VaultSpawner::Describe(TypeBuilder<VaultSpawner>& type)
{
    type.Base<SingletonAutoInitialize>();
    type.Field("_jumpAnimationForceInterval", &VaultSpawner::_jumpAnimationForceInterval).With(Ranges::Distance);
}

Ref<SceneObject> VaultSpawner::CreateCurrencyPrefab(Ref<Currency> currency, Vec3 position)
{
    if (!Vault::IsCurrencyUsed(currency))
        return {};
    return currency->Prefab ? Instantiate(currency->Prefab, position, Quat()) : CreateCube(currency->Color, position);
}

Ref<CurrencyCollectible> VaultSpawner::CreateCurrencyCollectible(Ref<Currency> currency, int amount, Vec3 position,
                                                                 Quat rotation)
{
    if (!Vault::IsCurrencyUsed(currency))
        return {};
    // CreateCurrencyPrefab repeats the check just passed, so here it builds something rather than
    // returning empty. It takes no rotation: only a copy of `Collectible` is turned.
    const Ref<CurrencyCollectible> collectible =
        currency->Collectible ? Instantiate(currency->Collectible, position, rotation)
                              : CreateCurrencyPrefab(currency, position)->AddComponent<CurrencyCollectible>();
    collectible->Currency = currency;
    collectible->Amount = static_cast<float>(amount);
    return collectible;
}

Ref<CurrencyCollectible> VaultSpawner::CreateCurrencyCollectible(Ref<Currency> currency, int amount, Vec3 position,
                                                                 bool randomizeRotation)
{
    // Asked before the roll, so an unlisted currency draws no random number.
    if (!Vault::IsCurrencyUsed(currency))
        return {};
    const float roll = randomizeRotation ? Random::Range(-180.0f, 180.0f) : 0;
    return CreateCurrencyCollectible(currency, amount, position, AngleAxis(roll, Axis::Forward));
}

void VaultSpawner::CurrencyJumpAnimation(Ref<Currency> currency, Vec3 from, Vec3 to, float duration, Action then)
{
    const Ref<SceneObject> look = CreateCurrencyPrefab(currency, from);
    if (!look)
        return;
    // The callback holds its own reference to the object, and `then` runs while that object still
    // stands at the end point.
    Jump(look->GetTransform(), to, duration).OnComplete(this, [look, then] {
        if (then)
            then();
        Destroy(look);
    });
}

void VaultSpawner::CurrencyJumpIntoCollectible(Ref<Currency> currency, int amount, Vec3 from, Vec3 to, float duration,
                                               std::function<void(CurrencyCollectible&)> then, bool destroyAtEnd)
{
    // Leaving out the last argument picks the overload with a bool, whose default gives the
    // collectible a random roll.
    const Ref<CurrencyCollectible> collectible = CreateCurrencyCollectible(currency, amount, from);
    if (!collectible)
        return;
    // Off for the flight, so that a collision on the way cannot collect it. It comes on again only
    // after `then`, which therefore sees the collider still disabled.
    collectible->GetCollider().SetEnabled(false);
    Jump(collectible->GetTransform(), to, duration).OnComplete(this, [collectible, then, destroyAtEnd] {
        if (then)
            then(*collectible);
        collectible->GetCollider().SetEnabled(true);
        if (destroyAtEnd)
            Destroy(collectible->GetSceneObject());
    });
}

void VaultSpawner::Remove(Ref<SceneObject> object)
{
    // The pool is asked first, because a lent object has to go back through the pool's own
    // Destroy. The other branch ends an object for good.
    if (ObjectPooler::IsLent(object)) {
        ObjectPooler::Destroy(object);
    } else if (object) {
        // Destruction waits for the end of the frame, by when a second physics step could collect it again.
        object->SetActive(false);
        Destroy(object);
    }
}

Tween VaultSpawner::Jump(Transform& object, Vec3 to, float duration) const
{
    // Drawn anew for each jump, by default between 1 and 1.5, so currencies launched together need
    // not follow the same arc.
    const float height = Random::Range(_jumpAnimationForceInterval.x, _jumpAnimationForceInterval.y);
    return Tweens::Jump(object, to, height, 1, duration);
}

} // namespace PlinkardTools::Vault
