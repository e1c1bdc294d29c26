#pragma once

#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Player/BulletView.h"

class AmmoData;
class HorizontalLayoutGroup;
class RectTransform;

/// The equipped weapon's magazine, as a row of cartridges. The spent ones are at its start.
class MagazineView final : public Component {
public:
    static void Describe(TypeBuilder<MagazineView>& type);

    void Initialize(const AmmoData& ammoData, int magazine, int ammo, bool instant);
    bool CanShoot() const { return _bullets && _bullets->TryGet(_index); }
    /// Does nothing once the row is spent.
    void Shoot();
    /// Always animated.
    void Reload(bool instant);
    /// Sends them all flying.
    void Empty();
    void Show();
    void Hide();

private:
    std::span<const Ref<BulletView>> Bullets() const;

    Ref<RectTransform> _rectTransform;
    Ref<BulletView> _bulletPrefab;
    Ref<HorizontalLayoutGroup> _layout;
    /// Each cartridge's tilt, in degrees.
    float _angle = 10;

    std::optional<Cluster<BulletView>> _bullets;
    /// Of the next one to be shot.
    int _index = 0;
};
