#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/LoaderManager/ContentData.h"

namespace PlinkardTools::LoaderManager {

/// Works through a list of content, one after another or all at once, and reports the end once. It does one run at
/// a time, and may be run again from its end on. Keep it until then: a run stops with its object.
class ContentBatch : public Owner {
public:
    /// From 0 to 1 over the whole list. Only an ordered load moves it.
    float LoadingProgress() const { return _loadingProgress; }

    /// The end of an ordered run, whose start replaces the subscribers by its own callback.
    Event<> ended;

protected:
    /// Deals with the entry at that index, and calls `done` when it has.
    using Step = std::function<void(std::size_t index, Action done)>;

    ContentBatch(std::vector<Ref<ContentData>> contents, const char* busyMessage);

    /// False, with an error logged, while a run is under way.
    bool TryBegin();
    void RunInOrder(const Step& step, Action onEnd);
    void RunInParallel(const Step& step, Action onEnd);

    const std::vector<Ref<ContentData>> _contents;
    float _loadingProgress = 0;

private:
    void RunFrom(std::size_t index, const Step& step);

    const char* _busyMessage;
    std::size_t _remaining = 0;
    bool _isBusy = false;
};

class MultipleSceneLoad final : public ContentBatch {
public:
    explicit MultipleSceneLoad(std::vector<Ref<ContentData>> contents);

    void LoadInOrder(ContentData::ProgressCallback onProgress, Action onEnd);
    /// The progress is that of the first entry alone.
    void LoadInParallel(const ContentData::ProgressCallback& onProgress, Action onEnd);

    /// Every step of an ordered load, whose start replaces the subscribers by its own callback.
    Event<float> progressed;
};

class MultipleSceneUnload final : public ContentBatch {
public:
    explicit MultipleSceneUnload(std::vector<Ref<ContentData>> contents);

    void UnloadInOrder(Action onEnd);
    void UnloadInParallel(Action onEnd);

private:
    void UnloadEntry(std::size_t index, Action done);
};

} // namespace PlinkardTools::LoaderManager
