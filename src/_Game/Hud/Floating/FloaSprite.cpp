/*
 * Shows pops and collect flights with images from one shared pool. Each `Show` ends in the
 * overload for a `Vec3`, which sets up an image and starts a tween sequence that recycles it on
 * completion. `Collect` projects its world point and starts `Launch`, which starts one `Fly`
 * routine per image, and `Fly` recycles the image itself when it lands. Since images are reused,
 * `ShowSprite` has to reset whatever an earlier use may have changed.
 */
#include "_Game/Hud/Floating/FloaSprite.h"

#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(FloaSprite);

namespace {

// The parts of a pop, in multiples of its animation speed.
constexpr float GrowShare = 0.2f;
constexpr float HoldShare = 0.5f;
// With an animation speed of 2, the image grows until 0.4 s, holds until 1.4 s, and rises and
// fades until 2.4 s.
constexpr float RiseShare = 0.5f;

constexpr float PopScale = 1.5f;
constexpr float RisePixels = 50;

} // namespace

void FloaSprite::CollectSprite::Describe(TypeBuilder<CollectSprite>& type)
{
    type.Field("sprite", &CollectSprite::sprite).With(Required{});
    type.Field("color", &CollectSprite::color);
    type.Field("size", &CollectSprite::size).With(HudRanges::ScreenSize);
}

void FloaSprite::Describe(TypeBuilder<FloaSprite>& type)
{
    type.Base<Singleton>();
    type.Field("_speed", &FloaSprite::_speed).With(HudRanges::Animation);
    type.Field("_color", &FloaSprite::_color);
    type.Field("_size", &FloaSprite::_size).With(HudRanges::ScreenSize);
    type.Field("_defaultCollectSprite", &FloaSprite::_defaultCollectSprite);
    type.Field("_collectPathEasing", &FloaSprite::_collectPathEasing);
    type.Field("_randomOffsetStrengthOverCollectPath", &FloaSprite::_randomOffsetStrengthOverCollectPath);
}

void FloaSprite::OnCreate()
{
    Singleton::OnCreate();
    // Requires a canvas on this object or above it, whose transform is handed to the pool.
    _spritePool = Cluster<UIImage>({}, GetComponentInParent<Canvas>()->GetTransform());
}

Ref<UIImage> FloaSprite::Show(Vec3 position, Ref<Sprite> sprite, const FloaSpriteOptions& options)
{
    const Ref<UIImage> image = ShowSprite(position, sprite, options);
    AnimateSprite(image, options.animationSpeed.value_or(_speed));
    return image;
}

Ref<UIImage> FloaSprite::Show(Vec2 screenPosition, Ref<Sprite> sprite, const FloaSpriteOptions& options)
{
    return Show(Vec3(screenPosition, 0), sprite, options);
}

Ref<UIImage> FloaSprite::Show(Transform& targetTransform, Ref<Sprite> sprite, const FloaSpriteOptions& options)
{
    return ShowFollowing({targetTransform, Camera::Main()}, sprite, options);
}

Ref<UIImage> FloaSprite::Show(RectTransform& targetRect, Ref<Sprite> sprite, const FloaSpriteOptions& options)
{
    return ShowFollowing({targetRect}, sprite, options);
}

void FloaSprite::Collect(int amount, Vec3 fromWorldPosition, Ref<RectTransform> toRectTransform, float duration,
                         float randomFactor, float staggerAppearDelay)
{
    Collect(_defaultCollectSprite, amount, fromWorldPosition, toRectTransform, duration, randomFactor,
            staggerAppearDelay);
}

void FloaSprite::Collect(const CollectSprite& sprite, int amount, Vec3 fromWorldPosition,
                         Ref<RectTransform> toRectTransform, float duration, float randomFactor,
                         float staggerAppearDelay)
{
    // Projected once, at the call, so the later images of a staggered burst start around the same
    // screen point even if the camera has moved since.
    const Vec3 screenPoint = Camera::Main()->WorldToScreenPoint(fromWorldPosition);
    StartRoutine(Launch(sprite, amount, screenPoint, {toRectTransform, duration, randomFactor}, staggerAppearDelay));
}

Ref<UIImage> FloaSprite::ShowSprite(Vec3 position, Ref<Sprite> sprite, const FloaSpriteOptions& options)
{
    const Ref<UIImage> image = _spritePool.Get();
    image->SetSprite(sprite);
    image->SetColor(options.color.value_or(_color));
    // Keeps the image from catching pointer input meant for the HUD beneath it.
    image->SetRaycastTarget(false);

    RectTransform& rect = image->GetRectTransform();
    rect.SetSizeDelta(options.size.value_or(_size));
    // A finished pop leaves its image at `PopScale`, so a reused one would start too large without
    // this.
    rect.SetLocalScale(Vec3(1));
    rect.SetPosition(position);
    return image;
}

Ref<UIImage> FloaSprite::ShowFollowing(const FloatingAnchor& anchor, Ref<Sprite> sprite,
                                       const FloaSpriteOptions& options)
{
    const Ref<UIImage> image = Show(anchor.ScreenPoint(), sprite, options);
    // This sequence animates nothing and serves as the clock for `Follow`. It runs for 1 times the
    // animation speed while the pop takes 1.2 times, so at a speed of 1 the last 0.2 s are not
    // followed.
    const Tween following = TweenSequence(image).AppendInterval(options.animationSpeed.value_or(_speed));
    StartRoutine(Floating::Follow(image->GetTransform(), anchor, following));
    return image;
}

void FloaSprite::AnimateSprite(Ref<UIImage> image, float animationSpeed)
{
    const Ref<Transform> transform = image->GetTransform();
    const auto getY = [](Transform& self) { return self.Position().y; };
    // `top` is fixed when the pop is created: one that starts at y = 300 ends at 350. The step
    // writes y alone and reads the position anew each time, so a change of x made elsewhere
    // survives.
    const auto rise = [top = transform->Position().y + RisePixels](Transform& self, float start, float progress) {
        Vec3 position = self.Position();
        position.y = Tweens::Between(start, top, progress);
        self.SetPosition(position);
    };
    // A joined tween runs alongside the one appended before it, so growing goes with fading in,
    // and rising with fading out.
    TweenSequence(image)
        .Append(Tweens::Fade(image, 1, GrowShare * animationSpeed))
        .Join(Tweens::Scale(transform, Vec3(PopScale), GrowShare * animationSpeed))
        .AppendInterval(HoldShare * animationSpeed)
        .Append(Tweens::Custom(transform, RiseShare * animationSpeed, getY, rise))
        .Join(Tweens::Fade(image, 0, RiseShare * animationSpeed))
        .OnComplete(this, [this, image] { ReturnToPool(image); });
}

void FloaSprite::ReturnToPool(Ref<UIImage> image)
{
    _spritePool.Recycle(image);
}

// The sprite and the flight are taken by value because the routine goes on after `Collect` has
// returned, when a reference to the caller's sprite could dangle.
Routine FloaSprite::Launch(CollectSprite sprite, int amount, Vec3 screenPoint, Flight flight, float staggerAppearDelay)
{
    const FloaSpriteOptions look{.color = sprite.color, .size = Vec2(sprite.size)};
    // The target is tested before each image because it may be destroyed during the wait, which
    // ends the burst early. An amount of 0 or less launches nothing.
    for (int i = 0; i < amount && flight.target; ++i) {
        const Ref<UIImage> image = ShowSprite(screenPoint, sprite.sprite, look);
        RectTransform& rect = image->GetRectTransform();
        // Scatters the starts over a disc: a factor of 30 puts an image at most 30 units from the
        // point.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Random::InsideUnitCircle() * flight.randomFactor);
        StartRoutine(Fly(image, flight));
        // Without a delay the loop never suspends, and the whole burst starts together. With 0.1,
        // the third image starts after at least 0.2 s.
        if (staggerAppearDelay > 0)
            co_await Seconds{staggerAppearDelay};
    }
}

Routine FloaSprite::Fly(Ref<UIImage> image, Flight flight)
{
    // Drawn once per flight, so the image swings along one fixed direction and the curve alone
    // varies how far.
    Vec3 shift;
    shift.x = Random::Range(-flight.randomFactor, flight.randomFactor);
    shift.y = Random::Range(-flight.randomFactor, flight.randomFactor);
    // Drops the depth that the projection left in z.
    const Vec3 from(Vec2(image->GetTransform().Position()), 0);
    // The path aims at where the target is now. If it moves during the flight, the last step below
    // makes up the difference.
    const Vec3 to = flight.target->Position();

    // Unscaled time keeps images flying while the game is slowed or paused. A duration of 0 skips
    // the loop, and with it the division, and lands at once.
    for (float elapsed = 0; elapsed < flight.duration; elapsed += Time::UnscaledDelta()) {
        const float t = elapsed / flight.duration;
        // Unclamped, so that the easing curve may overshoot: a value of 1.1 puts the image a tenth
        // of the way past the target.
        image->GetTransform().SetPosition(Math::LerpUnclamped(from, to, _collectPathEasing.Evaluate(t)) +
                                          shift * _randomOffsetStrengthOverCollectPath.Evaluate(t));
        co_await NextFrame{};
    }
    // The loop ends before t reaches 1, so the landing is set here. A target that has been
    // destroyed is replaced by its position at the start.
    image->GetTransform().SetPosition(flight.target ? flight.target->Position() : to);
    ReturnToPool(image);
}
