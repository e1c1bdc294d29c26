#include "PlinkardTools/Vault/VaultSettings.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(VaultSettings);

namespace {

/// In seconds. A game that is killed loses what was gained since the last write, so the wait stays short.
constexpr Range SaveIntervals{0, 60};

} // namespace

void VaultSettings::Describe(TypeBuilder<VaultSettings>& type)
{
    type.Field("Save", &VaultSettings::Save).With(Required{});
    type.Field("Format", &VaultSettings::Format);
    // With none, amounts are written in full.
    type.Field("Formats", &VaultSettings::Formats).With(Optional{});
    type.Field("MinSaveInterval", &VaultSettings::MinSaveInterval).With(SaveIntervals);
    type.Field("Items", &VaultSettings::Items).With(Required{});
}

} // namespace PlinkardTools::Vault
