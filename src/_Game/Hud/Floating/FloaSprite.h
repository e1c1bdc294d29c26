#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Floating/FloatingAnchor.h"
#include "_Game/Toolkit.h"

/// How one pop differs from the settings of `FloaSprite`.
struct FloaSpriteOptions {
    /// A pop lasts 1.2 times this many seconds.
    std::optional<float> animationSpeed{};
    std::optional<Color> color{};
    std::optional<Vec2> size{};
};

/// Shows images over the game, on the overlay canvas that it is in: pops, which grow, hold, rise and fade, and collect
/// flights, which burst from a point of the world and fly into a part of the HUD.
class FloaSprite final : public Singleton<FloaSprite> {
public:
    struct CollectSprite {
        static void Describe(TypeBuilder<CollectSprite>& type);

        Ref<Sprite> sprite;
        Color color = Color::Clear;
        int size = 0;
    };

    static void Describe(TypeBuilder<FloaSprite>& type);

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Each returns the image, which goes back to the pool when it has faded. The first takes a point of the canvas.
    Ref<UIImage> Show(Vec3 position, Ref<Sprite> sprite, const FloaSpriteOptions& options = {});
    Ref<UIImage> Show(Vec2 screenPosition, Ref<Sprite> sprite, const FloaSpriteOptions& options = {});
    /// These two follow their target until the pop is nearly over.
    Ref<UIImage> Show(Transform& targetTransform, Ref<Sprite> sprite, const FloaSpriteOptions& options = {});
    Ref<UIImage> Show(RectTransform& targetRect, Ref<Sprite> sprite, const FloaSpriteOptions& options = {});

    /// Each image flies for `duration` real seconds. `randomFactor` is how far they scatter and wobble.
    void Collect(int amount, Vec3 fromWorldPosition, Ref<RectTransform> toRectTransform, float duration,
                 float randomFactor = 0, float staggerAppearDelay = 0.1f);
    void Collect(const CollectSprite& sprite, int amount, Vec3 fromWorldPosition, Ref<RectTransform> toRectTransform,
                 float duration, float randomFactor = 0, float staggerAppearDelay = 0.1f);

private:
    struct Flight {
        Ref<RectTransform> target;
        float duration;
        float randomFactor;
    };

    void OnCreate() override;

    Ref<UIImage> ShowSprite(Vec3 position, Ref<Sprite> sprite, const FloaSpriteOptions& options);
    Ref<UIImage> ShowFollowing(const FloatingAnchor& anchor, Ref<Sprite> sprite, const FloaSpriteOptions& options);
    void AnimateSprite(Ref<UIImage> image, float animationSpeed);
    void ReturnToPool(Ref<UIImage> image);
    Routine Launch(CollectSprite sprite, int amount, Vec3 screenPoint, Flight flight, float staggerAppearDelay);
    Routine Fly(Ref<UIImage> image, Flight flight);

    float _speed = 1;
    Color _color = Color::White;
    Vec2 _size{100};
    CollectSprite _defaultCollectSprite;
    /// Over a flight's time, the share of the way that is done, and the strength of the wobble.
    Curve _collectPathEasing;
    Curve _randomOffsetStrengthOverCollectPath;

    Cluster<UIImage> _spritePool;
};
