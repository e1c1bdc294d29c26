#pragma once

#include "Engine/Engine.h"

#include <benchmark/benchmark.h>

inline constexpr float BenchFrameTime = 1.0f / 60;

/// One case's stay in the engine. What the case creates in the active scene is gone when this ends.
class BenchScene {
public:
    explicit BenchScene(benchmark::State& state) : _state(state) {}
    BenchScene(const BenchScene&) = delete;
    ~BenchScene();

    /// Warms up, then measures one whole frame per iteration, with `eachFrame` called before it, and reports the heap
    /// allocations per frame. Returns how many frames it ran in all.
    std::int64_t Measure(const Action& eachFrame = {});

    /// Fails the case, and the program, unless its work was really done.
    void Require(bool condition, const char* failure);

private:
    benchmark::State& _state;
};
