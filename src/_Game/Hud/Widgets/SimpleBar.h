#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Gradient.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class RectTransform;
class Sprite;
class Text;
class UIImage;

/// A bar that slides to its value, with an optional "7/10" on it. Any of its parts may be left out.
class SimpleBar : public Component {
public:
    enum class FillDirection { LeftToRight, RightToLeft };

    static void Describe(TypeBuilder<SimpleBar>& type);

    /// The seconds that a slide takes.
    float Duration() const { return _speed; }

    /// A maximum is never below 1.
    void Set(float current, float max, bool instant);
    void SetMax(float max, bool instant) { Set(_current, max, instant); }
    /// A slide starts from the last value that was set, even if the bar had not got there.
    void SetCurrent(float value, bool instant, Action onComplete = {});

    /// These two only draw. The amount is a fraction, and is not clamped.
    void SetFill(float amount);
    void UpdateText(float value);

    void SetDirection(FillDirection direction);
    void SetPadding(Vec2 padding);
    void SetFillSprite(Ref<Sprite> sprite);
    void SetBackgroundSprite(Ref<Sprite> sprite);
    void SetFillColor(Color color);
    void SetBackgroundColor(Color color);

    void Test_0() { Test(0); }
    void Test_25() { Test(25); }
    void Test_50() { Test(50); }
    void Test_75() { Test(75); }
    void Test_100() { Test(100); }

private:
    void Draw(float value);
    void Test(float percent);

    /// Sized through its anchors.
    Ref<RectTransform> _fillRect;
    Ref<UIImage> _background;
    Ref<UIImage> _fill;
    Ref<Text> _text;
    /// The fill's colour, from empty to full.
    Gradient _gradient;
    std::string _format = "{0}/{1}";
    float _speed = 0.5f;
    Ease _ease = Ease::Linear;
    FillDirection _direction = FillDirection::LeftToRight;
    Vec2 _padding;
    float _current = 1;
    float _max = 1;

    Tween _tween;
};
