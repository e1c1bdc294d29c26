#pragma once

#include "_Game/Hud/Reload/TimerView.h"

class Palette;

/// The player's reload dial. It adds the window for a perfect reload, as a mark on a halo, and a pin that rides on
/// the progress.
class ReloadView final : public TimerView {
public:
    static void Describe(TypeBuilder<ReloadView>& type);

    void SetVisualRadius(float radius) override;
    void SetAlpha(float alpha) override;

    /// The window's start and end, as fractions of the reload.
    void SetRange(Vec2 range);
    void SetPin(float position);
    void SetMarkActive(bool active);

    /// These show the mark in white, green and red.
    void Default();
    void Sucess();
    void Failed();

    /// Swells by `strength` and springs back.
    void RadiusPunch(float duration, float strength, float elasticity = 1);

private:
    void ShowMark(Color color);

    Ref<DiscShape> _mark;
    Ref<DiscShape> _markBackground;
    Ref<DiscShape> _pin;
    Ref<Palette> _palette;
    /// As a fraction of a turn.
    float _pinSize = 0.1f;

    Tween _radiusTweener;
};
