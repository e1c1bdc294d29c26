/*
 * Runs a list of content through the LoaderManager, in order or in parallel. The base class owns
 * the busy flag and the sequencing, and the derived classes supply the step for one entry. Each
 * public run must pass TryBegin first, and the next entry or the end is reached only through the
 * done callbacks.
 */
#include "PlinkardTools/LoaderManager/MultipleScenes.h"

#include "Engine/Core/Log.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"

namespace PlinkardTools::LoaderManager {

ContentBatch::ContentBatch(std::vector<Ref<ContentData>> contents, const char* busyMessage)
    : _contents(std::move(contents)), _busyMessage(busyMessage)
{}

bool ContentBatch::TryBegin()
{
    if (_isBusy)
        Log::Write(LogType::Error, _busyMessage);
    // Sets the flag and returns whether it was clear before, so a refused call leaves the current
    // run as it is.
    return !std::exchange(_isBusy, true);
}

void ContentBatch::RunInOrder(const Step& step, Action onEnd)
{
    ended.Clear();
    if (onEnd)
        ended.Add(this, std::move(onEnd));
    RunFrom(0, step);
}

void ContentBatch::RunFrom(std::size_t index, const Step& step)
{
    // The bound callback keeps its own copy of step, since an entry may finish long after this
    // call has returned.
    if (index < _contents.size())
        return step(index, Bind(this, [this, index, step] { RunFrom(index + 1, step); }));
    // The flag is cleared and the subscribers are moved out before they are called, so one of them
    // can start a new run, which fills the event afresh.
    _isBusy = false;
    std::exchange(ended, {}).Raise();
}

void ContentBatch::RunInParallel(const Step& step, Action onEnd)
{
    const Action countDown = Bind(this, [this, onEnd = std::move(onEnd)] {
        // With three entries the count starts at 4: their callbacks take it to 1 and the call
        // after the loop to 0, in whatever order they come.
        if (--_remaining > 0)
            return;
        _isBusy = false;
        if (onEnd)
            onEnd();
    });
    // The loop counts as one more entry, so that the end comes after it, and also for an empty list.
    _remaining = _contents.size() + 1;
    for (std::size_t index = 0; index < _contents.size(); ++index)
        step(index, countDown);
    countDown();
}

MultipleSceneLoad::MultipleSceneLoad(std::vector<Ref<ContentData>> contents)
    : ContentBatch(std::move(contents), "Cant process loading, this instance is already loading scenes")
{}

void MultipleSceneLoad::LoadInOrder(ContentData::ProgressCallback onProgress, Action onEnd)
{
    if (!TryBegin())
        return;
    // Comes after TryBegin, so that a refused call does not remove the subscribers of the run
    // under way.
    progressed.Clear();
    if (onProgress)
        progressed.Add(this, std::move(onProgress));

    const auto load = [this](std::size_t index, Action done) {
        const auto report = [this, index](float progress) {
            // Counts finished entries plus the part of the current one: halfway through the second
            // of four is (1 + 0.5) / 4 = 0.375.
            _loadingProgress = (static_cast<float>(index) + progress) / static_cast<float>(_contents.size());
            progressed.Raise(_loadingProgress);
        };
        LoaderManager::SLoad(_contents[index], {}, Bind(this, report), Bind(this, std::move(done)));
    };
    RunInOrder(load, std::move(onEnd));
}

void MultipleSceneLoad::LoadInParallel(const ContentData::ProgressCallback& onProgress, Action onEnd)
{
    // Capturing by reference is enough, because RunInParallel calls every step before it returns.
    const auto load = [&](std::size_t index, Action done) {
        LoaderManager::SLoad(_contents[index], {}, index == 0 ? onProgress : nullptr, Bind(this, std::move(done)));
    };
    if (TryBegin())
        RunInParallel(load, std::move(onEnd));
}

MultipleSceneUnload::MultipleSceneUnload(std::vector<Ref<ContentData>> contents)
    : ContentBatch(std::move(contents), "Cant process unloading, this instance is already unloading scenes")
{}

void MultipleSceneUnload::UnloadInOrder(Action onEnd)
{
    if (TryBegin())
        RunInOrder(Bind(this, &MultipleSceneUnload::UnloadEntry), std::move(onEnd));
}

void MultipleSceneUnload::UnloadInParallel(Action onEnd)
{
    if (TryBegin())
        RunInParallel(Bind(this, &MultipleSceneUnload::UnloadEntry), std::move(onEnd));
}

void MultipleSceneUnload::UnloadEntry(std::size_t index, Action done)
{
    // An entry that is not listed finishes at once, so it does not hold up the run.
    LoaderManager::SUnload(_contents[index], Bind(this, std::move(done)));
}

} // namespace PlinkardTools::LoaderManager
