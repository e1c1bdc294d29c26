#include "PlinkardTools/LoaderManager/Sequence/LevelSequenceByLoopAndStep.h"

#include "Engine/Core/Math/Random.h"

namespace PlinkardTools::LoaderManager::Sequence {

REGISTER_TYPE(LevelSequenceByLoopAndStep);

namespace {

/// Far beyond any level that a player reaches, and far enough below the largest int that an index raised into the
/// first loop cannot overflow.
constexpr double HighestLevelMin = 1'000'000;

} // namespace

void LevelSequenceByLoopAndStep::Step::Describe(TypeBuilder<Step>& type)
{
    type.Field("m_levels", &Step::m_levels).With(Required{});
}

Ref<ContentData> LevelSequenceByLoopAndStep::Step::GetLevel(int index, int seed) const
{
    if (index < 0 || m_levels.empty())
        ThrowNoLevel(index);
    // Any int is a seed, so the sum wraps.
    const auto runSeed = static_cast<int>(std::int64_t{seed} + index / LevelCount());
    return ShuffleOrdered(m_levels, runSeed)[index % LevelCount()];
}

void LevelSequenceByLoopAndStep::Loop::Describe(TypeBuilder<Loop>& type)
{
    type.Field("m_levelMin", &Loop::m_levelMin).With(Range{0, HighestLevelMin});
    type.Field("m_steps", &Loop::m_steps).With(Required{});
}

Ref<ContentData> LevelSequenceByLoopAndStep::Loop::GetLevel(int index, int seed) const
{
    if (m_steps.empty())
        ThrowNoLevel(index);
    return GetStep((index - m_levelMin) % NumberOfStep()).GetLevel(index, seed);
}

void LevelSequenceByLoopAndStep::Describe(TypeBuilder<LevelSequenceByLoopAndStep>& type)
{
    // It answers only while there are no loops, and so the check below asks for it only then.
    type.Field("_defaultlevel", &LevelSequenceByLoopAndStep::_defaultlevel).With(Optional{});
    // Any int is a seed.
    type.Field("_seed", &LevelSequenceByLoopAndStep::_seed).With(Ranges::Free);
    type.Field("_loops", &LevelSequenceByLoopAndStep::_loops).With(Optional{});
    type.Check(&LevelSequenceByLoopAndStep::Check);
}

void LevelSequenceByLoopAndStep::Check() const
{
    if (_loops.empty() && !_defaultlevel)
        throw Limits::FieldFault("_defaultlevel", "must be set when there are no _loops");
}

Ref<ContentData> LevelSequenceByLoopAndStep::GetLevel(int index)
{
    if (_loops.empty())
        return _defaultlevel;
    for (auto loop = _loops.rbegin(); loop != _loops.rend(); ++loop) {
        if (loop->LevelMin() <= index)
            return Answer(*loop, index);
    }

    // Below every loop: whole rounds of the first one bring the index into it, at the same step.
    const Loop& first = _loops.front();
    if (index < 0 || first.m_steps.empty())
        ThrowNoLevel(index);
    const int rounds = (first.LevelMin() - index - 1) / first.NumberOfStep() + 1;
    return first.GetLevel(index + rounds * first.NumberOfStep(), _seed);
}

Ref<ContentData> LevelSequenceByLoopAndStep::Answer(const Loop& loop, int index)
{
    if (!_cachedLevels.contains(index))
        _cachedLevels.emplace(index, loop.GetLevel(index, _seed));
    return _cachedLevels.at(index);
}

LevelSequenceByLoopAndStep::Levels LevelSequenceByLoopAndStep::ShuffleOrdered(Levels list, int seed)
{
    const std::uint32_t draw = RandomGenerator(static_cast<std::uint32_t>(seed)).NextBits();
    Levels shuffled;
    while (!list.empty()) {
        const auto next = list.begin() + static_cast<std::ptrdiff_t>(shuffled.empty() ? 0 : draw % list.size());
        shuffled.push_back(*next);
        list.erase(next);
    }
    return shuffled;
}

LevelSequenceByLoopAndStep::Levels LevelSequenceByLoopAndStep::ListedLevels() const
{
    Levels levels;
    for (const Loop& loop : _loops) {
        for (const Step& step : loop.m_steps)
            levels.insert(levels.end(), step.m_levels.begin(), step.m_levels.end());
    }
    return levels;
}

} // namespace PlinkardTools::LoaderManager::Sequence
