#pragma once

#include "Engine/Graphics/Effects/DiscShape.h"
#include "Engine/Tween/Tween.h"

/// A round gauge in the world: a background ring, an arc that shows the health, and between them an arc that trails
/// behind each change. One that lacks any of the three ignores whatever would draw.
class HealthCircle : public Component {
public:
    static void Describe(TypeBuilder<HealthCircle>& type);

    bool IsValid() const { return _fillDisc && _delayDisc && _backgroundDisc; }

    virtual void SetHealth(float health, bool instant);
    /// At least 1. Leaves the trailing arc alone.
    virtual void SetMaxHealth(float health);

    void SetFillAmount(float fraction);
    void SetDelayFillAmount(float fraction, bool instant);
    void UpdateFill();
    void UpdateDelayDiscEnabled();

    /// Each disc gets this times its own multiplier.
    void SetThickness(float thickness);
    void SetRadius(float radius);
    void SetFillColor(Color color);
    void SetDelayColor(Color color);
    void SetBackgroundColor(Color color);

    float GetAlpha() const { return _fillDisc ? _fillDisc->GetColor().a : 0; }
    void SetAlpha(float alpha);
    bool IsFaded() const { return GetAlpha() == 0; }

    /// These switch the discs, and have nothing to do with the fades.
    void Show() { SetDiscsEnabled(true); }
    void Hide() { SetDiscsEnabled(false); }

    /// From the end of a fade out to the end of a fade in.
    bool Hidden() const { return _hidden; }
    bool Shown() const { return !_hidden; }
    /// Does nothing unless it is hidden.
    void FadeIn(Action onComplete = {});
    /// When forced, a hidden ring too appears and fades.
    void FadeOut(bool forced = false, Action onComplete = {});

protected:
    /// Ends any fade, leaving it hidden.
    void HideAtOnce();
    bool IsFading() const { return static_cast<bool>(_fadeTweener); }

    /// The ring's radius to a unit of a pawn's.
    float _radiusMultiplier = 0.5f;

private:
    void OnLateUpdate() override;

    void SetDiscsEnabled(bool enabled);
    void Fade(bool toHidden, Action onComplete);

    Ref<DiscShape> _fillDisc;
    Ref<DiscShape> _delayDisc;
    Ref<DiscShape> _backgroundDisc;
    /// Holds it at `_rotation` however its parent turns.
    bool _blockRotation = false;
    Vec3 _rotation;
    float _current = 100;
    float _max = 100;
    /// Seconds that the trailing arc takes to catch up.
    float _delay = 0.2f;
    float _fadeDuration = 0.5f;
    float _fillThicknessMultiplier = 100;
    float _delayThicknessMultiplier = 0.2f;
    float _backgroundThicknessMultiplier = 0.5f;

    Tween _fadeTweener;
    Tween _delayTweener;
    bool _hidden = false;
};
