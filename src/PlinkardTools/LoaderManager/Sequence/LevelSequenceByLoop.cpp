#include "PlinkardTools/LoaderManager/Sequence/LevelSequenceByLoop.h"

namespace PlinkardTools::LoaderManager::Sequence {

REGISTER_TYPE(LevelSequenceByLoop);
REGISTER_TYPE(LevelSequenceByLoopAndHub);

void LevelSequenceByLoop::Describe(TypeBuilder<LevelSequenceByLoop>& type)
{
    type.Field("_levelsData", &LevelSequenceByLoop::_levelsData);
    type.Field("_resetIndex", &LevelSequenceByLoop::_resetIndex);
}

Ref<ContentData> LevelSequenceByLoop::GetLevel(int index)
{
    const int count = NbLevels();
    if (index >= 0 && index < count)
        return _levelsData[index];
    if (index < 0 || _resetIndex < 0 || _resetIndex >= count)
        ThrowNoLevel(index);
    return _levelsData[_resetIndex + (index - count) % (count - _resetIndex)];
}

void LevelSequenceByLoopAndHub::Describe(TypeBuilder<LevelSequenceByLoopAndHub>& type)
{
    type.Base<LevelSequenceByLoop>();
    type.Field("_hubData", &LevelSequenceByLoopAndHub::_hubData);
}

} // namespace PlinkardTools::LoaderManager::Sequence
