#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

class Button;
class Sprite;
class Text;
class UIImage;

/// How much an account holds of one currency, kept up to date. The button's parts are optional.
class CurrencyView final : public Component {
public:
    static void Describe(TypeBuilder<CurrencyView>& type);

    /// Does nothing without an account.
    void Initialize(std::shared_ptr<Account> account, Ref<Currency> currency);
    void SetCurrency(Ref<Currency> currency);
    /// For the button. Its text and the view's background get a darker shade.
    void SetColor(Color color);
    void SetIcon(Ref<Sprite> sprite);
    void SetText(std::string_view text);

private:
    void OnCreate() override;
    void OnChanged(Ref<Currency> currency, float amount, Vec3 position);
    void ShowAmount();

    /// Follows the player's account, if that is open when it is created.
    bool _isMainAccount = true;
    Ref<Currency> _currency;
    Ref<UIImage> _background;
    Ref<UIImage> _icon;
    Ref<UIImage> _buttonBackground;
    Ref<Text> _text;
    Ref<Text> _buttonText;
    Ref<Button> _button;
    float _darkerValue = 0;

    std::shared_ptr<Account> _account;
};
