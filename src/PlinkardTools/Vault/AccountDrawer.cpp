/*
 * Keeps one row for each currency of the vault, in the same order, so that a currency's index
 * finds its row. `Link` subscribes `TryBump` to the account's `Changed` event; each change then
 * adds missing rows, refills the row concerned and runs the scale and colour tweens. `Link` must
 * come before rows are filled, since `Fill` reads the linked account.
 */
#include "PlinkardTools/Vault/AccountDrawer.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"
#include "PlinkardTools/Vault/Vault.h"

namespace PlinkardTools::Vault {

namespace {

constexpr float PunchScale = 1.1f;
constexpr float SwingSeconds = 0.125f;
constexpr Color FlashColor = Color::Green;

Tween ThereAndBack(Tween tween)
{
    // Two yoyo loops run out and back, so 0.125 seconds each way makes 0.25 in all.
    return tween.SetLoops(2, LoopMode::Yoyo).SetEase(Ease::InSine);
}

} // namespace

REGISTER_TYPE(AccountDrawer);

void AccountDrawer::Describe(TypeBuilder<AccountDrawer>& type)
{
    type.Field("_layout", &AccountDrawer::_layout).With(Required{});
    type.Field("_prefab", &AccountDrawer::_prefab).With(Required{});
}

void AccountDrawer::Initialize()
{
    _prefab->GetSceneObject().SetActive(false);
    Clear();
}

void AccountDrawer::Link(std::shared_ptr<Account> account)
{
    if (!account)
        return;
    // Done while `_account` still names the old account, which would otherwise go on calling this
    // drawer. Linking the same account again therefore does not subscribe twice.
    Unlink();
    _account = std::move(account);
    _account->Changed.Add(this, &AccountDrawer::TryBump);
    Clear();
    CreateMissingRows();
}

void AccountDrawer::Unlink()
{
    if (_account)
        _account->Changed.Remove(this, &AccountDrawer::TryBump);
}

Ref<AccountCurrencyDrawer> AccountDrawer::Create()
{
    const auto row = Instantiate(_prefab, _layout->GetTransform());
    row->GetSceneObject().SetActive(true);
    return _items.emplace_back(row);
}

void AccountDrawer::Clear()
{
    // The tweens act on rows that are about to go, so they are killed first.
    _scaleTweener.Kill();
    _colorTweener.Kill();
    for (const auto row : std::exchange(_items, {}))
        Destroy(row->GetSceneObject());
}

void AccountDrawer::TryBump(Ref<Currency> currency, float amount, Vec3 position)
{
    const auto index = Vault::TryGetCurrencyIndex(currency);
    if (!_account || !index)
        return;
    // Currencies may have joined the vault since the last change, and the index below needs their
    // rows.
    CreateMissingRows();
    Bump(_items[*index], currency, amount, position);
}

void AccountDrawer::Bump(Ref<AccountCurrencyDrawer> row, Ref<Currency> currency, float amount, Vec3 position)
{
    if (!_account || !row || !currency)
        return;

    // The account stores before it raises `Changed`, so the text shows the new amount at once.
    // Only a gain moves the row's counted value.
    Fill(*row, *currency);
    if (amount > 0)
        row->Refresh(amount, position);

    if (_scaleTweener)
        _scaleTweener.Restart();
    else
        _scaleTweener = ThereAndBack(Tweens::Scale(row->GetTransform(), Vec3(PunchScale), SwingSeconds));

    if (_colorTweener)
        _colorTweener.Restart();
    else
        _colorTweener = ThereAndBack(Tweens::Tint(row->GetText(), FlashColor, SwingSeconds));
}

void AccountDrawer::CreateMissingRows()
{
    for (std::size_t index = _items.size(); index < Vault::Items.size(); ++index)
        Fill(*Create(), *Vault::Items[index]);
}

void AccountDrawer::Fill(AccountCurrencyDrawer& row, Currency& currency) const
{
    // Goes by whether the currency was ever found, not by its amount: once found, a row stays
    // visible even at 0.
    row.GetSceneObject().SetActive(!currency.hideIfZero || _account->IsFound(currency));
    row.SetText(Vault::FormatCurrencyAmount(_account->Get(currency)));
    row.SetSprite(currency.Sprite);
    row.SetColor(currency.ApplyToSprite ? currency.Color : Color::White);
}

} // namespace PlinkardTools::Vault
