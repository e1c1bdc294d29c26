/*
 * Describes a pack's fields with their limits, and prints a pack as its number followed directly
 * by the currency's icon.
 */
#include "PlinkardTools/Vault/Pack.h"

#include "Engine/Core/Text/Format.h"

namespace PlinkardTools::Vault {

void Pack::Describe(TypeBuilder<Pack>& type)
{
    type.Field("Currency", &Pack::Currency).With(Required{});
    type.Field("Amount", &Pack::Amount).With(Range{0, LargestAmount});
}

std::string Pack::Print() const
{
    // `Currency` must be set here; a default-constructed pack has none.
    return Format::Number(Amount) + Currency->GetSpriteAssetString();
}

} // namespace PlinkardTools::Vault
