/*
 * Works out what a level costs, whether an account can pay it, and how to show it as rich text.
 * The cost comes from the virtual `Get`, so the printing and the check written here serve fixed
 * and curve prices alike.
 */
#include "PlinkardTools/Vault/Price.h"

#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Pack.h"

#include <fmt/core.h>

namespace PlinkardTools::Vault {

REGISTER_TYPE(Price);
REGISTER_TYPE(Price::Simple);
REGISTER_TYPE(Price::Curve);

void Price::Describe(TypeBuilder<Price>& type)
{
    type.Field("currency", &Price::currency).With(Required{});
}

std::string Price::Print(int level) const
{
    // A temporary pack does the formatting, so prices and packs read the same.
    return Pack(currency, Get(level)).Print();
}

std::string Price::Print(const Account& account, int level) const
{
    const Color color = Can(account, level) ? Color::White : Color::Grey;
    return fmt::format("<color=#{}>{}</color>", color.ToHexRgba(), Print(level));
}

bool Price::Can(const Account& account, int level) const
{
    // The account is only asked, not charged.
    return account.Enough(currency, Get(level));
}

void Price::Simple::Describe(TypeBuilder<Simple>& type)
{
    type.Base<Price>();
    type.Field("amount", &Simple::amount).With(Range{0, Pack::LargestAmount});
}

void Price::Curve::Describe(TypeBuilder<Curve>& type)
{
    type.Base<Price>();
    type.Field("amount", &Curve::amount);
}

} // namespace PlinkardTools::Vault
