#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tween/Tween.h"

class AmmoData;
class RectTransform;
class UIImage;

/// One cartridge of the magazine, over its empty slot.
class BulletView final : public Component {
public:
    static void Describe(TypeBuilder<BulletView>& type);

    int Index() const { return _index; }
    bool Filled() const;

    void Initialize(const AmmoData& ammoData, int index);
    /// It pops, and spins away.
    void Shoot();
    /// It drops into its slot.
    void Reload(bool instant);
    void Hide();
    void Show();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    Ref<RectTransform> _front;
    Ref<RectTransform> _back;
    Ref<UIImage> _backImage;
    Ref<UIImage> _frontImage;

    /// Taken on first use, since the row is also filled while it is hidden.
    std::optional<Pose> _rest;
    Tween _animation;
    int _index = -1;
};
