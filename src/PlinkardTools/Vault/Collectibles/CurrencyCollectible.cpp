/*
 * Adds a payout to the base collectible: enabling it puts a listener on the base's `Collected`
 * event, and when that event fires the listener passes the currency, the amount and the
 * collectible's position to the collecter's account.
 */
#include "PlinkardTools/Vault/Collectibles/CurrencyCollectible.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Pack.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(CurrencyCollectible);

void CurrencyCollectible::Describe(TypeBuilder<CurrencyCollectible>& type)
{
    type.Base<Collectible>();
    // Given when it is dropped; one picked up with none credits nothing.
    type.Field("Currency", &CurrencyCollectible::Currency).With(Optional{});
    type.Field("Amount", &CurrencyCollectible::Amount).With(Range{0, Pack::LargestAmount});
    type.Field("Renderer", &CurrencyCollectible::Renderer).With(Optional{});
    type.Field("MaterialColorParam", &CurrencyCollectible::MaterialColorParam);
}

void CurrencyCollectible::Init(Ref<PlinkardTools::Vault::Currency> currency, float amount)
{
    Currency = currency;
    Amount = amount;
    // Sets up the base and the listener even if the object was enabled before it was given its
    // contents; the check in `OnEnable` allows for the repeated call.
    OnEnable();
}

bool CurrencyCollectible::TrySetColor(Color color)
{
    if (!Renderer)
        return false;
    Renderer->OwnMaterial()->SetColor(MaterialColorParam, color);
    return true;
}

void CurrencyCollectible::OnEnable()
{
    Collectible::OnEnable();
    // `Init` and enabling both come here, and a second listener would credit one pickup twice.
    if (!Collected.Contains(this, &CurrencyCollectible::Credit))
        Collected.Add(this, &CurrencyCollectible::Credit);
}

void CurrencyCollectible::Credit(ICollecter& collecter, Collectible& /*collectible*/)
{
    // With no account the amount is simply not credited.
    if (const auto account = collecter.GetAccount())
        account->Gain(Currency, Amount, GetTransform().Position());
}

} // namespace PlinkardTools::Vault
