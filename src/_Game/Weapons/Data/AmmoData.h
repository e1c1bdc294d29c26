#pragma once

#include "Engine/Scene/Asset.h"

class Sprite;

/// How a weapon's magazine looks in the HUD.
class AmmoData final : public Asset {
public:
    static void Describe(TypeBuilder<AmmoData>& type);

    /// Content calls it "Name".
    const std::string& Label() const { return _label; }
    /// A loaded bullet.
    Ref<Sprite> Icon() const { return _icon; }
    Ref<Sprite> Outline() const { return _outline; }
    /// A spent one.
    Ref<Sprite> Empty() const { return _empty; }
    /// Between two bullets of the row; below 0 they overlap.
    float Spacing() const { return _spacing; }

private:
    std::string _label = "Ammo";
    Ref<Sprite> _icon;
    Ref<Sprite> _outline;
    Ref<Sprite> _empty;
    float _spacing = -50;
};
