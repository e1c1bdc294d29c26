/*
 * Triggers the jump as a move begins, and sets "JumpSpeed" to the inverse of the animator's speed:
 * 0.5 gives 2.
 */
#include "_Game/Actors/Avatars/BruteAvatar.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Actors/Mobs/BruteBoss.h"

REGISTER_TYPE(BruteAvatar);

Ref<BruteBoss> BruteAvatar::Brute() const
{
    return GetMob().As<BruteBoss>();
}

void BruteAvatar::OnUpdate()
{
    // At speed 0 the last value stays.
    if (_animator->Speed() > 0)
        _animator->SetFloat("JumpSpeed", 1 / _animator->Speed());
}

void BruteAvatar::OnMoveBegan(Vec3)
{
    _animator->SetTrigger("Jump");
}
