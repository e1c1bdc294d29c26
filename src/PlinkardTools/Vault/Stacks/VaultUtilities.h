#pragma once

#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

namespace VaultUtilities {

/// Moves `value` into the pile's account `to` over `duration` seconds, in equal steps of `unitValue` or a little
/// more, whose objects fly from `fromPosition`. The pile's sway waits meanwhile. `from` may be null.
RoutineHandle AddProgressivelyToStack(std::shared_ptr<Account> from, std::shared_ptr<Account> to, Ref<VaultStack> stack,
                                      Ref<Currency> currency, Vec3 fromPosition, float value, float unitValue,
                                      float duration);

} // namespace VaultUtilities

} // namespace PlinkardTools::Vault
