/*
 * Puts two throwaway accounts on show in the vault's widgets. Starting initialises the vault,
 * makes the accounts, then links the first to one drawer and the stack, and the second to the
 * other drawer. The debugger commands for gaining and spending work on the first account and need
 * that start to have succeeded.
 */
#include "PlinkardTools/Vault/VaultDemo.h"

#include "Engine/Core/Log.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"
#include "PlinkardTools/Vault/Vault.h"

namespace PlinkardTools::Vault {

using Debugger = MobileDebugger::MobileDebugger;

REGISTER_TYPE(VaultDemo);

void VaultDemo::Describe(TypeBuilder<VaultDemo>& type)
{
    type.Field("drawer1", &VaultDemo::drawer1).With(Required{});
    type.Field("drawer2", &VaultDemo::drawer2).With(Required{});
    type.Field("stack", &VaultDemo::stack).With(Required{});
    type.Field("currency", &VaultDemo::currency).With(Required{});

    const Debugger::Command command;
    type.Method("Gain", &VaultDemo::Gain).Parameter("amount", Value::Of(1.0f)).With(command);
    type.Method("Spend", &VaultDemo::Spend).Parameter("amount", Value::Of(1.0f)).With(command);
    type.Method("Store", &VaultDemo::Store).With(command);
}

void VaultDemo::Gain(float amount)
{
    // Null until OnStart gets past its vault check, so a call before that changes nothing.
    if (account1)
        account1->Gain(currency, amount);
}

void VaultDemo::Spend(float amount)
{
    if (account1)
        account1->Spend(currency, amount);
}

void VaultDemo::Store()
{
    // The vault's own accounts, which the demo's are not.
    Vault::Save(true);
}

void VaultDemo::OnStart()
{
    Vault::Initialize();
    // Initialize returns nothing, so this flag is how a failed load shows. Leaving here keeps both
    // accounts null and the drawers unlinked.
    if (!Vault::IsInitialized())
        return;
    // Apart from the vault, since a demo started on the player's folder must leave the player's vault as it was.
    account1 = std::make_shared<Account>("vault1");
    account2 = std::make_shared<Account>("vault2");
    Log::Info("[Vault] The demo's accounts are its own: they are not saved");
    Debugger::Subscribe(this);

    drawer1->Initialize();
    drawer1->Link(account1);
    drawer2->Initialize();
    drawer2->Link(account2);
    stack->Link(account1);
}

} // namespace PlinkardTools::Vault
