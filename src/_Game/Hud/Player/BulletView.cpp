/*
 * Animates a cartridge over its slot as it is fired and reloaded. `Initialize` sets the sprites
 * and records the resting pose that `Shoot` and `Reload` dereference, so it must come before
 * either. One animation runs at a time, and the front image's alpha doubles as the record of
 * whether the slot is filled.
 */
#include "_Game/Hud/Player/BulletView.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/UITweens.h"
#include "_Game/Weapons/Data/AmmoData.h"

REGISTER_TYPE(BulletView);

namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.1f;
constexpr float FlightSeconds = 0.4f;
constexpr float FlightRise = 100;
constexpr float FlightArc = 50;
constexpr float DropHeight = 50;
constexpr float DropSeconds = 0.2f;

} // namespace

void BulletView::Describe(TypeBuilder<BulletView>& type)
{
    type.Field("_front", &BulletView::_front).With(Required{});
    type.Field("_back", &BulletView::_back).With(Required{});
    type.Field("_backImage", &BulletView::_backImage).With(Required{});
    type.Field("_frontImage", &BulletView::_frontImage).With(Required{});
}

bool BulletView::Filled() const
{
    // A fired cartridge still counts as filled while it fades, until its alpha reaches 0.
    return _frontImage->IsEnabled() && _frontImage->Alpha() > 0;
}

void BulletView::Initialize(const AmmoData& ammoData, int index)
{
    // Recorded only once: a later call may come in mid-flight, when the front is away from its
    // place.
    if (!_rest)
        _rest = {_front->LocalPosition(), _front->LocalRotation(), _front->LocalScale()};
    _index = index;
    _backImage->SetSprite(ammoData.Empty());
    _frontImage->SetSprite(ammoData.Icon());
}

void BulletView::Shoot()
{
    // Ends any reload under way and restores full alpha, so that the shot starts from a whole
    // cartridge at rest.
    Show();
    _front->SetLocalPose(_rest->position, _rest->rotation, _rest->scale);
    const Vec3 landing(_rest->position.x, _rest->position.y + FlightRise, 0);
    // The pop plays first, for 0.1 seconds. The jump, spin and fade then run together for 0.4,
    // which makes 0.5 in all.
    _animation = TweenSequence(this)
                     .Append(Tweens::Scale(_front, _rest->scale * PopScale, PopSeconds))
                     .Append(Tweens::LocalJump(_front, landing, FlightArc, 1, FlightSeconds))
                     .Join(Tweens::LocalRotateBy(_front, {0, 0, 360}, FlightSeconds))
                     .Join(Tweens::Fade(_frontImage, 0, FlightSeconds));
}

void BulletView::Reload(bool instant)
{
    if (instant) {
        Show();
        _front->SetLocalPose({}, _rest->rotation, Vec3(1));
        return;
    }

    _animation.Kill();
    // Starts 50 units above with the scale it has now, so one left at 1.2 times its size by a shot
    // shrinks back as it falls. The alpha likewise rises from its present value.
    _front->SetLocalPose({0, DropHeight, 0}, _rest->rotation, _front->LocalScale());
    _animation = TweenSequence(this)
                     .Append(Tweens::LocalMove(_front, _back->LocalPosition(), DropSeconds))
                     .Join(Tweens::Fade(_frontImage, 1, DropSeconds))
                     .Join(Tweens::Scale(_front, _rest->scale, DropSeconds));
}

void BulletView::Hide()
{
    _animation.Kill();
    _frontImage->SetAlpha(0);
}

void BulletView::Show()
{
    _animation.Kill();
    _frontImage->SetAlpha(1);
}
