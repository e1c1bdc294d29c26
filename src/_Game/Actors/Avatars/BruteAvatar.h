#pragma once

#include "_Game/Actors/Avatars/MobAvatar.h"

class BruteBoss;

/// The boss's model, which jumps where other mobs walk.
///
/// Slow motion slows the animator but not the jump. So that the two stay together, this keeps the animator's float
/// "JumpSpeed" at whatever makes up for its speed.
class BruteAvatar final : public MobAvatar {
public:
    Ref<BruteBoss> Brute() const;

private:
    void OnUpdate() override;
    void OnMoveBegan(Vec3 position) override;
};
