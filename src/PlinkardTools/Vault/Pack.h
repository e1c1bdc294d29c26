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

    Ref<PlinkardTools::Vault::Currency> Currency;
    float Amount = 0;
};

} // namespace PlinkardTools::Vault
