#include "PlinkardTools/Core/Save/ScriptableSaveData.h"

namespace PlinkardTools::Core::Save {

REGISTER_TYPE(ScriptableSaveData);

void ScriptableSaveData::Describe(TypeBuilder<ScriptableSaveData>& type)
{
    type.Base<ConfiguredSaveData>();
    // A running index, which a level sequence answers for however high it gets.
    type.Field("currentLevel", &ScriptableSaveData::currentLevel).With(Range::AtLeast(0));
}

} // namespace PlinkardTools::Core::Save
