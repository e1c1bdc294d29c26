/*
 * Shows an account's balance in one currency, in that currency's icon and colours. Initialize ties
 * the view to an account and draws it; after that the account's Changed event redraws the amount.
 * A view marked as the main account's does this for itself on creation, and others wait for a call
 * to Initialize.
 */
#include "_Game/Hud/Widgets/CurrencyView.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Currency.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Boot/Utilities/Utilities.h"

REGISTER_TYPE(CurrencyView);

void CurrencyView::Describe(TypeBuilder<CurrencyView>& type)
{
    type.Field("_isMainAccount", &CurrencyView::_isMainAccount);
    type.Field("_currency", &CurrencyView::_currency).With(Required{});
    type.Field("_background", &CurrencyView::_background).With(Required{});
    type.Field("_icon", &CurrencyView::_icon).With(Required{});
    type.Field("_buttonBackground", &CurrencyView::_buttonBackground).With(Optional{});
    type.Field("_text", &CurrencyView::_text).With(Required{});
    type.Field("_buttonText", &CurrencyView::_buttonText).With(Optional{});
    // A template that has a button wires it itself; nothing here follows it.
    type.Field("_button", &CurrencyView::_button).With(Optional{});
    type.Field("_darkerValue", &CurrencyView::_darkerValue).With(Ranges::Fraction);
}

void CurrencyView::Initialize(std::shared_ptr<Account> account, Ref<Currency> currency)
{
    if (!account)
        return;

    // Leaves the old account first, so its changes no longer reach this view, and a repeated call
    // with the same account does not subscribe twice.
    if (_account)
        _account->Changed.RemoveAll(this);
    _account = std::move(account);
    _account->Changed.Add(this, &CurrencyView::OnChanged);
    // Comes before ShowAmount, which reads the balance of `_currency`. The currency is
    // dereferenced, so it must not be null.
    SetCurrency(currency);
    ShowAmount();
}

void CurrencyView::SetCurrency(Ref<Currency> currency)
{
    _currency = currency;
    SetIcon(currency->Sprite);
    SetColor(currency->Color);
}

void CurrencyView::SetColor(Color color)
{
    // The background and the button's text share the darker shade, while the button itself takes
    // the full colour, so its text stands out.
    const Color darker = Utilities::Multiply(color, _darkerValue);
    _background->SetColor(darker);
    if (_buttonBackground)
        _buttonBackground->SetColor(color);
    if (_buttonText)
        _buttonText->SetColor(darker);
}

void CurrencyView::SetIcon(Ref<Sprite> sprite)
{
    _icon->SetSprite(sprite);
}

void CurrencyView::SetText(std::string_view text)
{
    _text->SetText(text);
}

void CurrencyView::OnCreate()
{
    if (_isMainAccount)
        Initialize(Vault::MainAccount, _currency);
}

void CurrencyView::OnChanged(Ref<Currency> currency, float /*amount*/, Vec3 /*position*/)
{
    // The account reports changes in its other currencies too, and those are ignored.
    if (currency == _currency)
        ShowAmount();
}

void CurrencyView::ShowAmount()
{
    // Reads the balance afresh instead of adding up the amounts that the event carries, so the
    // text cannot drift from the account.
    SetText(Vault::FormatCurrencyAmount(_account->Get(_currency)));
}
