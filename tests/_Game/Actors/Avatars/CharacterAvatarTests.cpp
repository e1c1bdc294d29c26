/*
 * Checks how an avatar fits its clips to the time an action has, and where it keeps them.
 * SpawnAvatar writes a clip and a shared controller as content, then spawns an object whose
 * Animator and CharacterAvatar refer to them by name. The tests call the avatar and read the
 * result back from the Animator's state, triggers and "Multiplier".
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorOverrideController.h"
#include "_Game/Actors/Avatars/CharacterAvatar.h"
#include "support/Test.h"

namespace {

/// Its attack slot is overridden by a clip of one second; its death slot is not overridden.
Ref<CharacterAvatar> SpawnAvatar()
{
    // At a length of one second the multiplier an attack needs is simply 1 divided by its
    // duration.
    WriteContent("Swing.asset.json", R"({ "type": "AnimationClip", "length": 1 })");
    WriteContent("Shared.asset.json", R"({ "type": "AnimatorOverrideController", "controller": {
        "type": "AnimatorStateMachine",
        "parameters": { "Attack": "Trigger", "Death": "Trigger", "Reload": "Trigger", "Multiplier": "Float" },
        "layers": [{ "states": [
            { "name": "Waiting" },
            { "name": "Attack", "clip": { "type": "AnimationClip", "name": "Attack" } },
            { "name": "Reloading", "clip": { "type": "AnimationClip", "name": "Reload" } },
            { "name": "Dying", "clip": { "type": "AnimationClip", "name": "Death" } }] }] } })");
    return Spawn(R"({ "components": { "Animator": { "controller": "Shared" },
                                      "CharacterAvatar": { "_animator": ".", "_attackAnimations": ["Swing"] } } })")
        ->GetComponent<CharacterAvatar>();
}

} // namespace

TEST(CharacterAvatar, SpeedsUpAClipThatWouldEndTooLateAndNeverSlowsOne)
{
    const auto avatar = SpawnAvatar();
    const auto animator = avatar->GetComponent<Animator>();

    // Fitting one second into two would take a rate of 0.5, but the multiplier stays at 1. With
    // false the state has not changed by the time the call returns; with true, below, it has.
    avatar->Attack(2, false);
    EXPECT_EQ(animator->GetFloat("Multiplier"), 1);
    EXPECT_EQ(animator->CurrentState(), "Waiting");

    // One second of clip in half a second gives 1 / 0.5 = 2.
    avatar->Attack(0.5f, true);
    EXPECT_EQ(animator->GetFloat("Multiplier"), 2);
    EXPECT_EQ(animator->CurrentState(), "Attack");

    // With no clip, a reload is not shown at all, and a death is shown as it is.
    avatar->Reload(1, true);
    EXPECT_FALSE(animator->IsTriggerSet("Reload"));
    avatar->Death(3, true);
    // Still the 2 left by the attack: a death without a clip does not touch the multiplier.
    EXPECT_EQ(animator->GetFloat("Multiplier"), 2);
    EXPECT_EQ(animator->CurrentState(), "Dying");
}

TEST(CharacterAvatar, DrawsItsClipsIntoAControllerOfItsOwn)
{
    const auto avatar = SpawnAvatar();
    const auto shared = Resources::Require<AnimatorOverrideController>("Shared");
    const auto swing = Resources::Require<AnimationClip>("Swing");

    EXPECT_EQ(avatar->GetClip("Attack", false), swing);
    // The avatar plays Swing, yet the asset that other avatars may load keeps its empty slot.
    EXPECT_FALSE(shared->FindOverride("Attack")->replacement);

    ExpectLog("Animation 'Dance' not found in the AnimatorOverrideController.", LogType::Warning);
    CharacterAvatar::SwitchAnimation(shared, "Dance", swing);
}
