#pragma once

#include "PlinkardTools/LoaderManager/ContentData.h"

namespace PlinkardTools::LoaderManager::Sequence {

/// Answers which content is the level at a running index, however high that gets.
class LevelSequence : public Asset {
public:
    /// Throws `std::out_of_range` where the data has no level.
    virtual Ref<ContentData> GetLevel(int index) = 0;

    /// The levels of that kind as they are listed, repeats included.
    template <std::derived_from<ContentData> T>
    std::vector<Ref<T>> GetLevelsData() const
    {
        std::vector<Ref<T>> levels;
        for (const Ref<ContentData>& level : ListedLevels()) {
            if (const Ref<T> ofKind = level.As<T>())
                levels.push_back(ofKind);
        }
        return levels;
    }

protected:
    virtual std::vector<Ref<ContentData>> ListedLevels() const = 0;

    [[noreturn]] static void ThrowNoLevel(int index)
    {
        throw std::out_of_range("The sequence has no level at index " + std::to_string(index));
    }
};

} // namespace PlinkardTools::LoaderManager::Sequence
