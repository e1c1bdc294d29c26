#pragma once

#include "Engine/Graphics/Effects/DiscShape.h"
#include "Engine/Tween/Tween.h"

/// A dial in the world: a ring, and on it an arc that grows with some progress.
class TimerView : public Component {
public:
    static void Describe(TypeBuilder<TimerView>& type);

    /// From 0 to 1.
    void SetFillAmount(float fillAmount);

    virtual void SetThickness(float thickness);
    /// What is drawn, apart from the radius that it rests at.
    virtual void SetVisualRadius(float radius);
    virtual void SetAlpha(float alpha);
    void SetRadius(float radius);
    void SetFillColor(Color color) { _fill->SetColor(color); }
    void SetBackgroundColor(Color color) { _background->SetColor(color); }

    void Show();
    void Hide();
    /// Each goes on from the alpha that it finds.
    void FadeIn(float duration = 0.2f) { Fade(1, duration, Ease::InQuad); }
    void FadeOut(float duration = 0.2f) { Fade(0, duration, Ease::OutQuad); }

    /// These two move the pivot, whatever the time scale.
    void ScalePunch(float duration, float strength, int vibrato = 10, float elasticity = 1);
    void Shake(float duration, float strength, int vibrato = 10);

protected:
    /// The discs' angle for that fraction of a turn, which is held within 0 and 1.
    float RadiansAt(float fraction) const;
    float RestRadius() const { return _radius; }

private:
    void OnCreate() override;
    void OnDisable() override;

    void Fade(float alpha, float duration, Ease ease);
    bool CheckPivot() const;

    Ref<Transform> _pivot;
    Ref<DiscShape> _fill;
    Ref<DiscShape> _background;
    /// Where the arcs start, in degrees.
    float _offset = 0;
    /// Content sets the one that it starts with.
    float _alpha = 1;

    float _radius = 0;
    Tween _fadeTweener;
    Tween _shakeTweener;
    Tween _scalePunchTweener;
};
