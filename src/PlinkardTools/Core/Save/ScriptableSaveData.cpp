#include "PlinkardTools/Core/Save/ScriptableSaveData.h"

namespace PlinkardTools::Core::Save {

REGISTER_TYPE(ScriptableSaveData);

void ScriptableSaveData::Describe(TypeBuilder<ScriptableSaveData>& type)
{
    type.Base<ConfiguredSaveData>();
    type.Field("currentLevel", &ScriptableSaveData::currentLevel);
}

} // namespace PlinkardTools::Core::Save
