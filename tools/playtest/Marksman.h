#pragma once

#include "Engine/Scene/SceneObject.h"

class Pawn;
class Player;
class Session;
class Weapon;

/// Fights as a good human does. It sees only what is on the screen, commits to a tap a moment ahead, and is a little
/// early or late each time.
class Marksman final : public Owner {
public:
    explicit Marksman(Session& session) : _session(session) {}

    /// Does one thing, which takes at least a frame.
    void Act(Player& player);

private:
    bool TryPerfectReload(Player& player);
    bool TryShoot(Player& player, Weapon& weapon);
    bool TryThrow(Player& player, Weapon& weapon);
    bool TryTakeLongerWeapon(Player& player);

    void OnReloading(Ref<Weapon>, float progress) { _reloadProgress = progress; }
    /// In seconds, either way.
    float TimingError();

    Session& _session;
    float _reloadProgress = 0;
    int _lastShotFrame = 0;
};

/// A place on the screen where a thumb finds no button.
Vec2 FiringPoint();
