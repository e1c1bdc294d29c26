#pragma once

#include "Engine/Core/Math/Curve.h"
#include "PlinkardTools/Vault/Currency.h"

namespace PlinkardTools::Vault {

/// What something costs in one currency, at a level. This base is free; content names a `Simple` or a `Curve`.
class Price {
public:
    class Simple;
    class Curve;

    static void Describe(TypeBuilder<Price>& type);

    virtual ~Price() = default;

    /// The amount and the currency's icon, as rich text.
    virtual std::string Print(int level = 0) const;
    /// The same, in grey when the account cannot pay.
    virtual std::string Print(const Account& account, int level = 0) const;
    virtual float Get(int /*level*/ = 0) const { return 0; }
    virtual bool Can(const Account& account, int level = 0) const;

    Ref<Currency> currency;
};

/// The same at every level.
class Price::Simple final : public Price {
public:
    static void Describe(TypeBuilder<Simple>& type);

    Simple() = default;
    Simple(Ref<Currency> paidIn, float cost) : amount(cost) { currency = paidIn; }

    float Get(int /*level*/ = 0) const override { return amount; }

    float amount = 0;
};

/// Follows a curve over the level.
class Price::Curve final : public Price {
public:
    static void Describe(TypeBuilder<Curve>& type);

    float Get(int level = 0) const override { return amount.Evaluate(static_cast<float>(level)); }

    ::Curve amount;
};

} // namespace PlinkardTools::Vault
