#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/Vault/Price.h"

#include <map>
#include <span>

namespace PlinkardTools::Vault {

/// What the save file keeps of an account.
struct AccountData {
    static void Describe(TypeBuilder<AccountData>& type);

    std::string Id;
    /// The amounts, by currency index. A currency past the end holds 0.
    std::vector<float> Currencies;
    /// The index of each currency that has ever been stored, first found first.
    std::vector<int> Found;
};

/// An amount of each currency; get one from `Vault::OpenAccount`. Every change to one that the vault holds asks it to
/// save; one made apart from it, such as a demo's or a pile's dummy, lives for the run and touches no file. A currency
/// that the vault does not list holds nothing, and changes to it are ignored. An amount stays within 0 and its
/// currency's cap.
class Account final : public AccountData {
public:
    using Prices = std::span<const std::shared_ptr<Price>>;

    explicit Account(std::string id) { Id = std::move(id); }

    float Get(int index) const;
    float Get(Ref<Currency> currency) const;
    /// The whole units of all currencies together.
    float GetAll() const;
    bool Enough(Ref<Currency> currency, float amount) const;
    bool IsFound(int index) const;
    bool IsFound(Ref<Currency> currency) const;

    /// Sets the amount, up to the currency's cap, without raising `Changed`.
    void Store(int index, float amount);
    void Store(Ref<Currency> currency, float amount);

    /// `position` is where in the world it happened. A gain of less than nothing, which content may give, takes
    /// nothing away: it is refused, and logged, as is a spend of less than nothing. False for such a refusal.
    bool Gain(Ref<Currency> currency, float amount, Vec3 position = {});
    /// Stops at 0.
    bool Spend(Ref<Currency> currency, float amount, Vec3 position = {});
    /// Spends all of each currency, even where that is nothing.
    void Empty();
    /// Spends all of each currency that it has, and returns the amounts by currency index.
    std::map<int, float> SpendAllCurrencies(Vec3 position = {});

    /// A missing price, or an empty list, cannot be bought. Prices in one currency are added up.
    bool CanBuyPrice(const std::shared_ptr<Price>& price, int level = 0) const;
    bool CanBuyPrices(Prices prices, int level = 0) const;
    bool TryBuyPrice(const std::shared_ptr<Price>& price, int level = 0);
    bool TryBuyPrices(Prices prices, int level = 0);
    /// These pay whether or not there is enough.
    void SpendPrice(const std::shared_ptr<Price>& price, int level = 0);
    void SpendPrices(Prices prices, int level = 0);

    /// After a gain or a spend, with its position. The change is the one asked for, whatever the cap or 0 allowed.
    Event<Ref<Currency>, float, Vec3> Changed;
    /// After every store, with the amount before the cap.
    Event<Ref<Currency>, float> Stored;
    /// Silences both events. Saving goes on.
    bool BlockEvents = false;

private:
    /// Whether the amount may be gained or spent: false, logged, for less than nothing or not a number.
    bool IsChange(float amount, std::string_view change) const;
    void Change(Ref<Currency> currency, float newAmount, float delta, Vec3 position);
};

} // namespace PlinkardTools::Vault
