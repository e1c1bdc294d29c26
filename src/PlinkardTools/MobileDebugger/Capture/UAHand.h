#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"

namespace PlinkardTools::MobileDebugger {

/// A drawn hand that follows the player's finger, so that a recording of the screen shows where they touch. It belongs
/// on an overlay canvas, as in the template "UI/Promo/Hand", and its options are in the inspector.
class UAHand final : public Component {
public:
    /// One look of the hand.
    struct Asset {
        static void Describe(TypeBuilder<Asset>& type);

        Ref<Sprite> sprite;
        /// Where the picture goes for its fingertip to be on the touch.
        Vec2 offset;
    };

    static void Describe(TypeBuilder<UAHand>& type);

    /// Shows that look; for an index that there is none of, the present one.
    void Hand(int index);
    void Previous() { Step(-1); }
    void Next() { Step(1); }

    void OnActiveChange();
    void OnCircleChange();

    /// Its "Down" shows the pressed pose.
    Ref<::Animator> Animator;
    /// The part that moves.
    Ref<RectTransform> Self;
    Ref<RectTransform> Pivot;
    Ref<RectTransform> CircleRectTransform;
    Ref<RectTransform> HandRectTransform;
    Ref<UIImage> HandImage;

    bool Active = true;
    bool Circle = true;
    /// How much of the way to the finger it would go in a second.
    float Speed = 10;
    float Size = 5;
    std::vector<Asset> assets;
    int Index = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Follow(Vec3 finger);
    void Step(int by);
};

} // namespace PlinkardTools::MobileDebugger
