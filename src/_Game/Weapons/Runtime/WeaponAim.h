#pragma once

#include "Engine/Graphics/Effects/DiscShape.h"
#include "Engine/Graphics/Effects/LineShape.h"
#include "_Game/Actors/Pools/Cluster.h"

class Weapon;
class WeaponData;

/// The guide on the ground in front of a wielder: a line for each bullet, a cleave's sector, or a throw's corridor
/// with the spot where it would land.
class WeaponAim final : public Component {
public:
    static void Describe(TypeBuilder<WeaponAim>& type);

    /// Redraws it for that weapon and shows it; hides it for none.
    void Initialize(Ref<Weapon> weapon);
    /// Moves the landing spot with the charge.
    void Tick(const Weapon& weapon);

    void Show();
    void Hide();
    /// Dims it, or restores it.
    void Fade(bool active);

private:
    void OnCreate() override;

    /// All but the pooled rays.
    std::array<Ref<Shape>, 5> FixedShapes() const;
    void AddRay(float angle, float range);
    void ShowSector(const WeaponData& data);
    void ShowCorridor(const WeaponData& data);

    Ref<LineShape> _lineTemplate;
    Ref<DiscShape> _cleaveDisc;
    Ref<DiscShape> _areaDisc;
    Ref<LineShape> _areaLineLeft;
    Ref<LineShape> _areaLineRight;
    /// The blast of a full throw.
    Ref<DiscShape> _areaEndDisc;
    Color _color = Color::White;
    float _thickness = 0.1f;
    float _alpha = 0.8f;
    float _fadeAlpha = 0.2f;
    Cluster<LineShape> _lines;
};
