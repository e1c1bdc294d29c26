/*
 * Draws a magazine as a row of pooled bullets and animates shots and reloads. Initialize rebuilds
 * the row for an ammunition type; Shoot then walks `_index` along it, and Reload takes it back to
 * the start.
 */
#include "_Game/Hud/Player/MagazineView.h"

#include "Engine/Engine.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "_Game/Weapons/Data/AmmoData.h"

REGISTER_TYPE(MagazineView);

void MagazineView::Describe(TypeBuilder<MagazineView>& type)
{
    type.Field("_rectTransform", &MagazineView::_rectTransform).With(Required{});
    type.Field("_bulletPrefab", &MagazineView::_bulletPrefab).With(Required{});
    type.Field("_layout", &MagazineView::_layout).With(Required{});
    type.Field("_angle", &MagazineView::_angle).With(Ranges::Angle);
}

void MagazineView::Initialize(const AmmoData& ammoData, int magazine, int ammo, bool instant)
{
    if (!_bullets)
        _bullets.emplace(_bulletPrefab, _rectTransform);
    _bullets->Clear();
    _layout->spacing = ammoData.Spacing();
    // The number already spent: a magazine of 6 with 4 left gives 2, so bullets 0 and 1 are hidden
    // and bullet 2 is shot next. More ammunition than the magazine holds counts as none spent.
    _index = std::max(magazine - ammo, 0);

    for (int i = 0; i < magazine; ++i) {
        BulletView& bullet = *_bullets->Append();
        bullet.Initialize(ammoData, i);
        bullet.GetTransform().SetLocalEulerAngles({0, 0, _angle});
        bullet.Reload(instant);
        if (i < _index)
            bullet.Hide();
    }
}

void MagazineView::Shoot()
{
    if (CanShoot())
        _bullets->TryGet(_index++)->Shoot();
}

void MagazineView::Reload(bool /*instant*/)
{
    _index = 0;
    for (const Ref<BulletView>& bullet : Bullets())
        bullet->Reload(false);
}

void MagazineView::Empty()
{
    _index = 0;
    for (const Ref<BulletView>& bullet : Bullets())
        bullet->Shoot();
}

void MagazineView::Show()
{
    GetSceneObject().SetActive(true);
}

void MagazineView::Hide()
{
    GetSceneObject().SetActive(false);
}

std::span<const Ref<BulletView>> MagazineView::Bullets() const
{
    // Before Initialize there is no pool, and the empty span makes Reload and Empty loop over
    // nothing.
    return _bullets ? _bullets->Instances() : std::span<const Ref<BulletView>>();
}
