#pragma once

#include "PlinkardTools/Vault/VaultSave.h"

namespace PlinkardTools::Vault {

/// "VaultSettings.asset.json": the currencies, their save, and how amounts are written.
class VaultSettings final : public Asset {
public:
    static void Describe(TypeBuilder<VaultSettings>& type);

    Ref<VaultSave> Save;
    /// {0} is the scaled number, {1} its suffix and {2} the full amount.
    std::string Format = "{0}{1}";
    /// The suffix of each power of 1000, starting with that of amounts below it.
    std::vector<std::string> Formats;
    /// The shortest gap between two throttled writes, in seconds.
    float MinSaveInterval = 2;
    /// The soft currency, the hard one, then any others. Saves hold amounts by position: only ever append.
    std::vector<Ref<Currency>> Items;
};

} // namespace PlinkardTools::Vault
