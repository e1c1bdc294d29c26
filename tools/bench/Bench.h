#pragma once

#include "Engine/Engine.h"

#include <benchmark/benchmark.h>

inline constexpr float BenchFrameTime = 1.0f / 60;

/// They boot the game, which then stays, so they must come after every other case.
void RegisterHordeCases();

/// One case's stay in the engine. What the case creates in the active scene is gone when this ends.
class BenchScene {
public:
    /// `Keep` is for a scene that the game owns, and unloads by itself.
    enum class Ending { Empty, Keep };

    explicit BenchScene(benchmark::State& state, Ending ending = Ending::Empty) : _state(state), _ending(ending) {}
    BenchScene(const BenchScene&) = delete;
    ~BenchScene();

    /// Warms up, then measures one whole frame per iteration, with `eachFrame` called before it, and reports the heap
    /// allocations per frame, as a mean and a median. Returns how many frames it ran in all.
    std::int64_t Measure(const Action& eachFrame = {});

    /// Fails the case, and the program, unless its work was really done.
    void Require(bool condition, const char* failure);

private:
    benchmark::State& _state;
    Ending _ending;
};
