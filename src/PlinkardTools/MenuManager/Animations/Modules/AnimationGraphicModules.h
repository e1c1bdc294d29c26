#pragma once

#include "Engine/Core/Math/Gradient.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

// The modules that change how an element is drawn. Each does nothing on an element that lacks its component.

namespace PlinkardTools::Menus::Animations {

/// Colours the element's graphic: between two colours, either of which may be its own, or along a gradient.
class AnimationColorModule final : public AnimationModule {
public:
    enum class ColorMode { Linear, Gradient };

    static void Describe(TypeBuilder<AnimationColorModule>& type);

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    ColorMode _mode = ColorMode::Linear;
    Gradient _gradient;
    bool _useInitialColorAsFrom = false;
    Color _from = Color::Black;
    bool _useInitialColorAsTo = true;
    Color _to = Color::White;
};

/// Fades the element's canvas group or graphic between two alphas, either of which may be its own.
class AnimationFadeModule final : public AnimationModule {
public:
    enum class FadeTarget { CanvasGroup, Graphic };

    static void Describe(TypeBuilder<AnimationFadeModule>& type);

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    FadeTarget _type = FadeTarget::CanvasGroup;
    bool _useInitialAlphaAsFrom = false;
    float _from = 0;
    bool _useInitialAlphaAsTo = true;
    float _to = 0;
};

/// Reveals the element's text a character at a time, or takes it away.
class AnimationTextAppearModule final : public AnimationModule {
public:
    static void Describe(TypeBuilder<AnimationTextAppearModule>& type);

    void AddToInstance(AnimationInstance& instance) const override;
    void RestoreToInitialState(const AnimationInstance& instance) const override;
    void UpdateCallback(const AnimationInstance& instance, float ratio) const override;

private:
    bool _reversed = false;
};

} // namespace PlinkardTools::Menus::Animations
