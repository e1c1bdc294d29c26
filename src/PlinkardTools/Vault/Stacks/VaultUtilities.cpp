/*
 * Spreads a transfer between accounts over time as a routine of equal steps, so that a pile linked
 * to the receiving account grows bit by bit.
 */
#include "PlinkardTools/Vault/Stacks/VaultUtilities.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Vault/Stacks/DynamicStackModifier.h"

namespace PlinkardTools::Vault {

namespace {

Routine Transfer(Action step, int count, float pause, Ref<DynamicStackModifier> sway)
{
    if (sway)
        sway->StopRefresh = true;
    for (int i = 0; i < count; ++i) {
        step();
        co_await Seconds{pause};
    }
    // Asked again, because the component may be gone after the waits.
    if (sway) {
        sway->StopRefresh = false;
        sway->RefreshStack();
    }
}

} // namespace

RoutineHandle VaultUtilities::AddProgressivelyToStack(std::shared_ptr<Account> from, std::shared_ptr<Account> to,
                                                      Ref<VaultStack> stack, Ref<Currency> currency, Vec3 fromPosition,
                                                      float value, float unitValue, float duration)
{
    if (!to)
        throw std::invalid_argument("A transfer needs an account to go to");
    // Less than a unit still takes a step.
    const int count = unitValue > 0 ? std::max(Math::FloorToInt(value / unitValue), 1) : 1;
    // Dividing by the whole count keeps the total at `value`: 25 in units of 10 makes 2 steps of
    // 12.5, and 3 makes a single step of 3.
    const float amount = value / static_cast<float>(count);
    // Holds shared pointers to both accounts, so they stay alive for as long as the routine needs
    // them, even if the caller lets go.
    const Action step = [from, to, currency, amount, fromPosition] {
        if (from)
            from->Spend(currency, amount, fromPosition);
        to->Gain(currency, amount, fromPosition);
    };
    return Core::DesignPatterns::CoroutineService::Start(
        Transfer(step, count, duration / static_cast<float>(count), stack->GetComponent<DynamicStackModifier>()));
}

} // namespace PlinkardTools::Vault
