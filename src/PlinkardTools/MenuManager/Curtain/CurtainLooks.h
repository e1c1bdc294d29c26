#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math/Curve.h"
#include "Engine/UI/UIImage.h"

namespace PlinkardTools::Menus::Transitions {

/// One way for the curtain to cover the screen, in real time. Each call cuts off the one before, whose `onEnd` then
/// never comes. Its object is inactive once it has opened.
class CurtainLook : public Component {
public:
    static void Describe(TypeBuilder<CurtainLook>& type);

    void Setup(Color color, float closeDuration, float openDuration);

    void Close(const Curve& curve, Action onEnd);
    void Open(const Curve& curve, Action onEnd);
    void CloseInstantly();

private:
    /// From 0 to 1, or beyond when a curve overshoots.
    virtual void Cover(float amount) = 0;

    void Interrupt();
    Routine Moving(bool closing, Curve curve, Action onEnd);

    Ref<UIImage> _background;
    float _closeDuration = 0.5f;
    float _openDuration = 0.5f;
};

/// Fades to a colour.
class UiFader final : public CurtainLook {
public:
    static void Describe(TypeBuilder<UiFader>& type);

private:
    void Cover(float amount) override;
};

/// Shrinks an opening, which is its own rectangle, to nothing. The sprite fills that rectangle and has the opening's
/// shape cut out of it; the background covers all around.
class UiSizeAnimator final : public CurtainLook {
public:
    static void Describe(TypeBuilder<UiSizeAnimator>& type);

    void Setup(Ref<Sprite> sprite, Color color, float closeDuration, float openDuration);

private:
    void Cover(float amount) override;

    Ref<UIImage> _spriteImage;
    Vec2 _fullSize;
};

} // namespace PlinkardTools::Menus::Transitions
