#pragma once

#include "PlinkardTools/LoaderManager/Sequence/LevelSequence.h"

#include <map>

namespace PlinkardTools::LoaderManager::Sequence {

/// A shuffle that is the same for every player. Each loop takes over at its own index and goes round its steps;
/// each step draws from its own levels.
class LevelSequenceByLoopAndStep final : public LevelSequence {
public:
    using Levels = std::vector<Ref<ContentData>>;

    struct Step {
        static void Describe(TypeBuilder<Step>& type);

        int LevelCount() const { return static_cast<int>(m_levels.size()); }
        /// As listed.
        Ref<ContentData> GetLevel(int i) const { return m_levels.at(i); }
        /// Every run of `LevelCount` indices sees one arrangement.
        Ref<ContentData> GetLevel(int index, int seed) const;

        Levels m_levels;
    };

    struct Loop {
        static void Describe(TypeBuilder<Loop>& type);

        /// The first index that it serves.
        int LevelMin() const { return m_levelMin; }
        int NumberOfStep() const { return static_cast<int>(m_steps.size()); }
        const Step& GetStep(int i) const { return m_steps.at(i); }
        Ref<ContentData> GetLevel(int index, int seed) const;

        int m_levelMin = 0;
        std::vector<Step> m_steps;
    };

    static void Describe(TypeBuilder<LevelSequenceByLoopAndStep>& type);

    Ref<ContentData> GetLevel(int index) override;

    /// Keeps the first level first; the seed alone decides the rest.
    static Levels ShuffleOrdered(Levels list, int seed);

private:
    Levels ListedLevels() const override;
    void Check() const;
    Ref<ContentData> Answer(const Loop& loop, int index);

    Ref<ContentData> _defaultlevel;
    int _seed = 0;
    std::vector<Loop> _loops;
    std::map<int, Ref<ContentData>> _cachedLevels;
};

} // namespace PlinkardTools::LoaderManager::Sequence
