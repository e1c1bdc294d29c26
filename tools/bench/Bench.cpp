/*
 * Runs the benchmark program and holds what its cases share. The replaced operator new counts
 * allocations, and BenchScene::Measure reads that count around each frame. BenchScene::Require and
 * the log handler in main both record failures, which decide the exit code. Unless told to keep
 * it, the destructor of BenchScene empties the active scene for the next case.
 */
#include "Bench.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/TemporaryFolder.h"
#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/FrameLoop.h"

#include <cstdlib>
#include <new>

namespace {

constexpr int WarmUpFrames = 5;

// Per thread, so allocations made on other threads stay out of the figures.
thread_local std::int64_t allocationCount = 0;
bool hasFailed = false;

} // namespace

// The address sanitizer brings its own, and nothing measured under it means much.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size)
{
    ++allocationCount;
    // malloc may return null for zero bytes, which would be taken here for a lack of memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#endif

BenchScene::~BenchScene()
{
    if (_ending == Ending::Keep)
        return;
    for (const Ref<Transform>& root : Scenes::Active().Roots())
        Destroy(root->GetSceneObject());
    FrameLoop::Step(BenchFrameTime);
}

std::int64_t BenchScene::Measure(const Action& eachFrame)
{
    const auto frame = [&] {
        if (eachFrame)
            eachFrame();
        FrameLoop::Step(BenchFrameTime);
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();

    std::vector<std::int64_t> perFrame;
    // Reserved before the count is read, so that recording the frames adds no allocations of its
    // own to the mean.
    perFrame.reserve(_state.max_iterations);
    const std::int64_t allocationsBefore = allocationCount;
    for ([[maybe_unused]] auto iteration : _state) {
        const std::int64_t before = allocationCount;
        frame();
        perFrame.push_back(allocationCount - before);
    }
    const auto allocations = static_cast<double>(allocationCount - allocationsBefore);
    _state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    std::ranges::sort(perFrame);
    // For 600 frames this is the entry at index 300, the upper of the two middle ones.
    _state.counters["median allocations"] = static_cast<double>(perFrame[perFrame.size() / 2]);
    return WarmUpFrames + _state.iterations();
}

void BenchScene::Require(bool condition, const char* failure)
{
    if (condition)
        return;
    hasFailed = true;
    _state.SkipWithError(failure);
}

int main(int argc, char** argv)
{
    benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
    // Cases declared with BENCHMARK are registered before main starts, so these come last.
    RegisterHordeCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const TemporaryFolder saves;
    Application::SetPersistentDataPath(saves.Path());
    AddGameContentFolders();
    Log::Received.Add(+[](const LogEntry& entry) { hasFailed |= entry.IsFailure(); });
    FrameLoop::Start();
    benchmark::RunSpecifiedBenchmarks();
    FrameLoop::Shutdown();
    return hasFailed ? 1 : 0;
}
