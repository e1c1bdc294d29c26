/*
 * Draws the guide by switching shapes on and off: five fixed ones, and a pool of lines for
 * straight shots. Initialize clears whatever the last weapon left and picks one layout from the
 * weapon's data: a sector, a fan of rays, a corridor or a single ray. From then on Tick moves only
 * the landing disc, and Fade only recolours, so neither needs a fresh layout. Distances ahead run
 * along y inside a flattened shape, but along z for a disc's own transform.
 */
#include "_Game/Weapons/Runtime/WeaponAim.h"

#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Runtime/Weapon.h"

REGISTER_TYPE(WeaponAim);

namespace {

/// Rays and sectors begin this far out, clear of the wielder's feet.
constexpr float InnerRadius = 0.5f;
/// Turns a shape's xy plane onto the ground, with its y pointing ahead.
constexpr float FlatPitch = 90;

} // namespace

void WeaponAim::Describe(TypeBuilder<WeaponAim>& type)
{
    type.Field("_lineTemplate", &WeaponAim::_lineTemplate).With(Required{});
    type.Field("_cleaveDisc", &WeaponAim::_cleaveDisc).With(Required{});
    type.Field("_areaDisc", &WeaponAim::_areaDisc).With(Required{});
    type.Field("_areaLineLeft", &WeaponAim::_areaLineLeft).With(Required{});
    type.Field("_areaLineRight", &WeaponAim::_areaLineRight).With(Required{});
    type.Field("_areaEndDisc", &WeaponAim::_areaEndDisc).With(Required{});
    type.Field("_color", &WeaponAim::_color);
    type.Field("_thickness", &WeaponAim::_thickness).With(Range{0, 10});
    type.Field("_alpha", &WeaponAim::_alpha).With(Ranges::Fraction);
    type.Field("_fadeAlpha", &WeaponAim::_fadeAlpha).With(Ranges::Fraction);
}

void WeaponAim::OnCreate()
{
    _lineTemplate->GetSceneObject().SetActive(false);
    _lines = {_lineTemplate, GetTransform()};
}

void WeaponAim::Initialize(Ref<Weapon> weapon)
{
    if (!weapon || !weapon->Data()) {
        Hide();
        return;
    }
    // First, since a guide that has never been shown has no pool yet.
    Show();
    // Each layout starts from nothing, so the branches below only have to turn on what they use.
    _lines.Clear();
    for (const Ref<Shape> shape : FixedShapes())
        shape->SetEnabled(false);

    const WeaponData& data = *weapon->Data();
    // The fire mode is asked first, so a thrown weapon gets the corridor only if it neither
    // cleaves nor spreads.
    if (data.GetFireMode() == FireMode::CLEAVE) {
        ShowSector(data);
    } else if (data.GetFireMode() == FireMode::SPREAD) {
        for (int i = 0; i < data.Count(); ++i)
            AddRay(Utilities::GetAngleOffset(i, data.Angle(), data.Count(), false), data.Range());
    } else if (data.GetBulletMode() == BulletMode::THROWN) {
        ShowCorridor(data);
    } else {
        AddRay(0, data.Range());
    }
}

std::array<Ref<Shape>, 5> WeaponAim::FixedShapes() const
{
    return {_cleaveDisc, _areaDisc, _areaLineLeft, _areaLineRight, _areaEndDisc};
}

void WeaponAim::AddRay(float angle, float range)
{
    const Ref<LineShape> line = _lines.Get();
    line->GetTransform().SetLocalEulerAngles({FlatPitch, 0, angle});
    line->start = {0, InnerRadius, 0};
    line->end = {0, range, 0};
    line->thickness = _thickness;
}

void WeaponAim::ShowSector(const WeaponData& data)
{
    _cleaveDisc->SetEnabled(true);
    // The radius runs to the middle of the ring and the thickness is its width: a range of 4 gives
    // 2.25 and 3.5, a band from 0.5 to 4.
    _cleaveDisc->radius = (data.Range() + InnerRadius) / 2;
    _cleaveDisc->thickness = data.Range() - InnerRadius;
}

void WeaponAim::ShowCorridor(const WeaponData& data)
{
    const auto showDisc = [&](DiscShape& disc, float distance) {
        disc.SetEnabled(true);
        disc.GetTransform().SetLocalPosition({0, 0, distance});
        disc.radius = data.Thickness();
    };
    const auto showSide = [&](LineShape& line, float side) {
        line.SetEnabled(true);
        line.thickness = _thickness;
        // Each side joins the edge of an uncharged blast to that of a full one: with a thickness
        // of 2 and a range of 6, the left one runs from (-0.75, 1.5) to (-2, 6).
        line.start = {side * Weapon::MIN_THICKNESS, Weapon::MIN_RANGE, 0};
        line.end = {side * data.Thickness(), data.Range(), 0};
    };
    // For a charging weapon this place and size last only until the first Tick.
    showDisc(*_areaDisc, 1);
    showDisc(*_areaEndDisc, data.Range());
    showSide(*_areaLineLeft, -1);
    showSide(*_areaLineRight, 1);
}

void WeaponAim::Tick(const Weapon& weapon)
{
    if (weapon.Data()->GetUseMode() != UseMode::CHARGE)
        return;
    _areaDisc->GetTransform().SetLocalPosition({0, 0, weapon.CalculateCurrentChargeRange()});
    _areaDisc->radius = weapon.CalculateCurrentChargeThickness();
}

void WeaponAim::Show()
{
    GetSceneObject().SetActive(true);
}

void WeaponAim::Hide()
{
    GetSceneObject().SetActive(false);
}

void WeaponAim::Fade(bool active)
{
    // True picks the dim alpha: 0.2 rather than 0.8 by default.
    const Color color = _color.WithAlpha(active ? _fadeAlpha : _alpha);
    _areaLineLeft->SetColor(color);
    _areaLineRight->SetColor(color);
    _areaEndDisc->SetColor(color);
    _areaDisc->SetColor(color);
    // These keep their far colour, and so their blend.
    _cleaveDisc->SetStartColor(color);
    for (const Ref<LineShape> line : _lines.Instances())
        line->SetStartColor(color);
}
