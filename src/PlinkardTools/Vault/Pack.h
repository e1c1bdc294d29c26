#pragma once

#include "PlinkardTools/Vault/Currency.h"

namespace PlinkardTools::Vault {

/// An amount of one currency: a reward or a bundle.
class Pack {
public:
    static void Describe(TypeBuilder<Pack>& type);

    Pack() = default;
    Pack(Ref<PlinkardTools::Vault::Currency> currency, float amount) : Currency(currency), Amount(amount) {}
    virtual ~Pack() = default;

    /// The amount and the currency's icon, as rich text.
    virtual std::string Print() const;
    virtual bool Valid() const { return Currency && Amount > 0; }
    virtual Ref<::Sprite> Sprite() const { return Currency ? Currency->Sprite : nullptr; }

    /// The most that content may give at once: far more than any reward, and far less than would spoil an account.
    static constexpr double LargestAmount = 1e6;

    Ref<PlinkardTools::Vault::Currency> Currency;
    float Amount = 0;
};

} // namespace PlinkardTools::Vault
