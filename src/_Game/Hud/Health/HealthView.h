#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class CanvasGroup;
class HealthSectionView;
class RectTransform;
class Text;
class UIImage;

/// A bar cut into sections of ten units each, with an optional "35/100" on it. A life too long for a thousand of them
/// has longer sections.
class HealthView : public Component {
public:
    static void Describe(TypeBuilder<HealthView>& type);

    virtual void Initialize(float current, float max);
    virtual void GenerateHealthSections();
    virtual void UpdateHealthBar(bool instant);
    virtual void SetBackgroundColor(Color color);
    virtual void SetFillColor(Color color);
    virtual void SetDelayColor(Color color);
    /// Held within 0 and the maximum.
    virtual void SetHealth(float health, bool instant = false);
    /// Builds the sections anew.
    virtual void SetMaxHealth(float health, bool instant = false);

    /// The same for every maximum, so that a longer life shows as more sections.
    static int CalculateHealthPerSection(float /*maxHealth*/) { return 10; }

    void FadeIn(Action onComplete = {}) { Fade(0, 1, std::move(onComplete)); }
    void FadeOut(Action onComplete = {}) { Fade(1, 0, std::move(onComplete)); }
    void Show();
    void Hide();

private:
    void Fade(float from, float to, Action onComplete);

    Ref<HealthSectionView> _sectionTemplate;
    /// Holds the sections and nothing else.
    Ref<RectTransform> _container;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UIImage> _background;
    Color _fillColor = Color::Green;
    Color _delayColor = Color::Green;
    Color _backgroundColor = Color::Black;
    Ref<Text> _text;
    float _max = 100;
    float _current = 100;
    std::string _format = "{0}/{1}";
    /// Off, one section spans the whole bar.
    bool _segmented = true;

    std::vector<Ref<HealthSectionView>> _sections;
    Tween _currentAnimation;
    float _healthPerSection = 10;
};
