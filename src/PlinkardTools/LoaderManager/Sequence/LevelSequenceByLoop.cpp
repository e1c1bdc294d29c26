/*
 * Maps a running index to a level: directly while the index lies inside the list, then by going
 * round the part that starts at `_resetIndex`. The variant with a hub adds one more content field
 * and inherits the mapping unchanged.
 */
#include "PlinkardTools/LoaderManager/Sequence/LevelSequenceByLoop.h"

namespace PlinkardTools::LoaderManager::Sequence {

REGISTER_TYPE(LevelSequenceByLoop);
REGISTER_TYPE(LevelSequenceByLoopAndHub);

void LevelSequenceByLoop::Describe(TypeBuilder<LevelSequenceByLoop>& type)
{
    type.Field("_levelsData", &LevelSequenceByLoop::_levelsData).With(Required{});
    type.Field("_resetIndex", &LevelSequenceByLoop::_resetIndex).With(Range::AtLeast(0));
    type.Check(&LevelSequenceByLoop::Check);
}

void LevelSequenceByLoop::Check() const
{
    // Past the last level the sequence goes round from here, so it must be one of the levels.
    if (_resetIndex >= NbLevels())
        throw std::invalid_argument(
            fmt::format("_resetIndex is {}, but _levelsData holds only {}", _resetIndex, NbLevels()));
}

Ref<ContentData> LevelSequenceByLoop::GetLevel(int index)
{
    const int count = NbLevels();
    if (index >= 0 && index < count)
        return _levelsData[index];
    // Also keeps the divisor below at 1 or more. An empty list always ends here, since no reset
    // index is below a count of 0.
    if (index < 0 || _resetIndex < 0 || _resetIndex >= count)
        ThrowNoLevel(index);
    // With 5 levels and a reset index of 2, index 5 gives level 2, and index 9 gives 2 + 4 % 3 =
    // level 3.
    return _levelsData[_resetIndex + (index - count) % (count - _resetIndex)];
}

void LevelSequenceByLoopAndHub::Describe(TypeBuilder<LevelSequenceByLoopAndHub>& type)
{
    type.Base<LevelSequenceByLoop>();
    type.Field("_hubData", &LevelSequenceByLoopAndHub::_hubData).With(Required{});
}

} // namespace PlinkardTools::LoaderManager::Sequence
