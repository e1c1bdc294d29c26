/*
 * Checks what a mob shows of its condition: the tint of its ailments, its wounds, and the limbs of
 * its ragdoll. The tint is read from the renderer's property block and compared with the colour
 * that the game's library gives for the damage type. The ragdoll test needs no arena and builds a
 * body with a single limb by hand.
 */
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "_Game/Actors/Avatars/RagdollAvatar.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/support/TestArena.h"

namespace {

using DamageType = DamageLibrary::DamageType;

struct MobLook : TestArena {
    static std::optional<Color> Tint(Ref<Mob> mob)
    {
        // Empty when no colour was ever set, which differs from white: a mob cleared of its
        // effects must be set back to white explicitly.
        return mob->GetComponentInChildren<SkinnedMeshRenderer>()->GetPropertyBlock().TryGetColor(ColorProperty::Color);
    }

    static Color ColorOf(DamageType type) { return GameManager::Library()->Damages()->TryGet(type)->Color; }
};

} // namespace

TEST_F(MobLook, WearsTheTintOfItsLatestAilmentUntilTheLastIsGone)
{
    const auto mob = SpawnMob("Mobs/Heavy", {0, 8});
    EffectHandler<Pawn>& effects = mob->GetEffectHandler();

    effects.Add(*mob, Resources::Require<EffectData>("Effects/Statuses/Chilled1"));
    EXPECT_EQ(Tint(mob), ColorOf(DamageType::FROST));
    effects.Add(*mob, Resources::Require<EffectData>("Effects/Statuses/Burning1"));
    EXPECT_EQ(Tint(mob), ColorOf(DamageType::FIRE));

    // One of the two effects is left, and the tint stays as it was instead of being worked out
    // anew.
    effects.Remove(effects.Effects().back());
    EXPECT_EQ(Tint(mob), ColorOf(DamageType::FIRE));
    effects.Clear();
    EXPECT_EQ(Tint(mob), Color::White);
}

TEST_F(MobLook, ShowsMoreWoundsAsItsHealthFalls)
{
    const auto mob = Instantiate(Resources::Require<Mob>("Arena/WoundedMob"));
    // This mob comes straight from its prefab, so it borrows the data of a spawned Walker.
    mob->Initialize(SpawnMob("Mobs/Walker", {0, 8})->Data());
    const auto& wounds = mob->GetTransform().Find("Wounds")->Children();

    struct Case {
        float health;
        int shown;
    };
    for (const auto [health, shown] : {Case{1, 0}, {0.6f, 1}, {0.3f, 2}, {0.1f, 3}}) {
        // The damage is the gap between the present health and the wanted share: from 0.6 to 0.3
        // of 100 it is 30. The shares must therefore fall from case to case.
        Damage({}, mob, mob->Health() - health * mob->MaxHealth()).Trigger();
        EXPECT_EQ(std::ranges::count_if(wounds, [](auto wound) { return wound->GetSceneObject().IsActiveSelf(); }),
                  shown);
    }
}

TEST(Ragdoll, TakesImpulsesOnlyWhileActiveAndSlowMotionDampsThem)
{
    const auto body = SceneObject::Create("Body");
    const auto arm = SceneObject::Create("Arm", body->GetTransform());
    const auto collider = arm->AddComponent<SphereCollider>();
    const auto limb = arm->AddComponent<Rigidbody>();
    const auto ragdoll = body->AddComponent<RagdollAvatar>();

    // This push must leave no trace: the velocity after activation is 4, not 8.
    ragdoll->AddForceToLimb("Arm", {4, 0, 0});
    EXPECT_TRUE(limb->IsKinematic());
    EXPECT_FALSE(collider->IsEnabled());

    ragdoll->SetActive(true);
    ragdoll->AddForceToLimb("Arm", {4, 0, 0});
    // A name without a limb is passed over.
    ragdoll->AddForceToLimb("Leg", {4, 0, 0});
    EXPECT_THAT(limb->Velocity(), IsNear(Vec3(4, 0, 0)));

    // Slowing to 0.5 halves the velocity already there, 4 to 2, and also the next push, 4 to 2.
    // Index 0 is the same arm.
    ragdoll->SlowMotion(0.5f, 0);
    ragdoll->AddForceToLimb(0, {0, 0, 4});
    EXPECT_THAT(limb->Velocity(), IsNear(Vec3(2, 0, 2)));
}
