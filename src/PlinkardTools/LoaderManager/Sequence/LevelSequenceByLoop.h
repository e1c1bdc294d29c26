/*
 * Declares a level list that repeats from a chosen position, and a variant that carries a hub
 * beside it.
 */
#pragma once

#include "PlinkardTools/LoaderManager/Sequence/LevelSequence.h"

namespace PlinkardTools::LoaderManager::Sequence {

/// A list that is played through once, and then again and again from its reset index.
class LevelSequenceByLoop : public LevelSequence {
public:
    static void Describe(TypeBuilder<LevelSequenceByLoop>& type);

    Ref<ContentData> GetLevel(int index) override;

    int NbLevels() const { return static_cast<int>(_levelsData.size()); }
    // -1 when the list is empty.
    int MaxIndex() const { return NbLevels() - 1; }

private:
    std::vector<Ref<ContentData>> ListedLevels() const override { return _levelsData; }
    void Check() const;

    std::vector<Ref<ContentData>> _levelsData;
    // At 0 the whole list repeats; at the last index only the last level does.
    int _resetIndex = 0;
};

// The hub is kept apart from the list, so `GetLevel` and `GetLevelsData` return it only if it is
// listed as a level too.
class LevelSequenceByLoopAndHub final : public LevelSequenceByLoop {
public:
    static void Describe(TypeBuilder<LevelSequenceByLoopAndHub>& type);

    Ref<ContentData> GetHub() const { return _hubData; }

private:
    Ref<ContentData> _hubData;
};

} // namespace PlinkardTools::LoaderManager::Sequence
