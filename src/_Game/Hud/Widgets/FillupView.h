#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Component.h"

class Text;
class UIImage;

/// A plain gauge with a text on it.
class FillupView final : public Component {
public:
    static void Describe(TypeBuilder<FillupView>& type);

    void Show();
    void Hide();
    void SetColor(Color color);
    /// Held within 0 and 1.
    void SetFillAmount(float amount);
    void SetText(std::string_view text);

private:
    Ref<UIImage> _back;
    Ref<UIImage> _fill;
    Ref<UIImage> _icon;
    Ref<Text> _text;
};
