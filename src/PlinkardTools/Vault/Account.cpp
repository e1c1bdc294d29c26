#include "PlinkardTools/Vault/Account.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "PlinkardTools/Vault/Vault.h"

#include <algorithm>
#include <cmath>

namespace PlinkardTools::Vault {

void AccountData::Describe(TypeBuilder<AccountData>& type)
{
    type.Field("Id", &AccountData::Id);
    // An account that has never stored anything holds none.
    type.Field("Currencies", &AccountData::Currencies).With(Optional{}).With(Range{0, Currency::LargestBalance});
    // A file from elsewhere may hold null for an account that has found nothing. Each is an index of the vault's
    // currencies, and one that it does not have is never asked for.
    type.Field("Found", &AccountData::Found).With(Json::NullIsEmpty{}).With(Optional{}).With(Range::AtLeast(0));
}

float Account::Get(int index) const
{
    return index >= 0 && index < std::ssize(Currencies) ? Currencies[index] : 0;
}

float Account::Get(Ref<Currency> currency) const
{
    const auto index = Vault::TryGetCurrencyIndex(currency);
    return index ? Get(*index) : 0;
}

float Account::GetAll() const
{
    float sum = 0;
    for (const float amount : Currencies)
        sum += std::trunc(amount);
    return sum;
}

bool Account::Enough(Ref<Currency> currency, float amount) const
{
    return Vault::IsCurrencyUsed(currency) && amount <= Get(currency);
}

bool Account::IsFound(int index) const
{
    return std::ranges::find(Found, index) != Found.end();
}

bool Account::IsFound(Ref<Currency> currency) const
{
    const auto index = Vault::TryGetCurrencyIndex(currency);
    return index && IsFound(*index);
}

void Account::Store(int index, float amount)
{
    if (index >= std::ssize(Currencies))
        Currencies.resize(index + 1);
    if (index >= 0 && !IsFound(index))
        Found.push_back(index);

    const Ref<Currency> currency = Vault::TryGetCurrencyData(index);
    if (!currency) {
        Log::Error("Cant find currency at index {}", index);
        return;
    }

    // Spending stops at 0, and a gain at the cap, so that no account ever holds what play could not have given it.
    Currencies[index] = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, currency->Cap());
    if (!BlockEvents)
        Stored.Raise(currency, amount);
    // The vault's file keeps the vault's accounts alone.
    if (Vault::TryGetAccount(Id).get() == this)
        Vault::Save(false);
}

void Account::Store(Ref<Currency> currency, float amount)
{
    if (const auto index = Vault::TryGetCurrencyIndex(currency))
        Store(*index, amount);
}

bool Account::Gain(Ref<Currency> currency, float amount, Vec3 position)
{
    if (!IsChange(amount, "gain"))
        return false;
    Change(currency, Get(currency) + amount, amount, position);
    return true;
}

bool Account::Spend(Ref<Currency> currency, float amount, Vec3 position)
{
    if (!IsChange(amount, "spend"))
        return false;
    Change(currency, std::max(0.0f, Get(currency) - amount), -amount, position);
    return true;
}

void Account::Empty()
{
    for (int index = 0; index < std::ssize(Currencies); ++index)
        Spend(Vault::TryGetCurrencyData(index), Get(index));
}

std::map<int, float> Account::SpendAllCurrencies(Vec3 position)
{
    std::map<int, float> spent;
    for (int index = 0; index < std::ssize(Currencies); ++index) {
        const Ref<Currency> currency = Vault::TryGetCurrencyData(index);
        if (currency && Get(index) > 0) {
            spent[index] = Get(index);
            Spend(currency, Get(index), position);
        }
    }
    return spent;
}

bool Account::CanBuyPrice(const std::shared_ptr<Price>& price, int level) const
{
    return price && price->Can(*this, level);
}

bool Account::CanBuyPrices(Prices prices, int level) const
{
    const auto totalIn = [&](Ref<Currency> currency) {
        float total = 0;
        for (const auto& price : prices)
            total += price && price->currency == currency ? price->Get(level) : 0;
        return total;
    };
    const auto isAffordable = [&](const std::shared_ptr<Price>& price) {
        return CanBuyPrice(price, level) && Enough(price->currency, totalIn(price->currency));
    };
    return !prices.empty() && std::ranges::all_of(prices, isAffordable);
}

bool Account::TryBuyPrice(const std::shared_ptr<Price>& price, int level)
{
    return TryBuyPrices({&price, 1}, level);
}

bool Account::TryBuyPrices(Prices prices, int level)
{
    if (!CanBuyPrices(prices, level))
        return false;
    SpendPrices(prices, level);
    return true;
}

void Account::SpendPrice(const std::shared_ptr<Price>& price, int level)
{
    if (price)
        Spend(price->currency, price->Get(level));
}

void Account::SpendPrices(Prices prices, int level)
{
    for (const auto& price : prices)
        SpendPrice(price, level);
}

bool Account::IsChange(float amount, std::string_view change) const
{
    // A gain of less than nothing would be a spend that no price asked for, and a spend of it a gain.
    if (amount >= 0)
        return true;
    Log::Warning("The account {} refuses a {} of {}", Id, change, amount);
    return false;
}

void Account::Change(Ref<Currency> currency, float newAmount, float delta, Vec3 position)
{
    if (!Vault::IsCurrencyUsed(currency))
        return;
    Store(currency, newAmount);
    if (!BlockEvents)
        Changed.Raise(currency, delta, position);
}

} // namespace PlinkardTools::Vault
