#include "PlinkardTools/Vault/VaultSettings.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(VaultSettings);

void VaultSettings::Describe(TypeBuilder<VaultSettings>& type)
{
    type.Field("Save", &VaultSettings::Save);
    type.Field("Format", &VaultSettings::Format);
    type.Field("Formats", &VaultSettings::Formats);
    type.Field("MinSaveInterval", &VaultSettings::MinSaveInterval);
    type.Field("Items", &VaultSettings::Items);
}

} // namespace PlinkardTools::Vault
