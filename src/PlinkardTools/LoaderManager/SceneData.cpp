/*
 * Loads, preloads and unloads a scene as content, either by build index or by path. Each load
 * starts an additive operation and a coroutine that polls it once a frame, reports progress and
 * hands over to `OnSceneLoaded`, which finds the `SceneContent`, adopts it and raises the finish
 * callback. Apart from that, the operation's `Completed` event runs `SceneIsLoaded`, which makes
 * the scene the active one if the asset asks for it. The asset remembers its latest operation for
 * unloading, while each coroutine holds its own handle and checks that the asset still exists
 * before touching it.
 */
#include "PlinkardTools/LoaderManager/SceneData.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Core/Extensions/MathX.h"
#include "PlinkardTools/Core/Logging.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"

namespace PlinkardTools::LoaderManager {

REGISTER_TYPE(SceneData);

namespace {

using Core::DesignPatterns::CoroutineService;
using Core::Extensions::MathX::Remap;
using Chatter = Core::Logging::Log;

constexpr float SmoothingSeconds = 0.1f;
// Smoothing closes in on its target ever more slowly, so progress above this value is snapped to 1
// to let the loop in `CheckLoadProgression` end.
constexpr float NearlyFull = 0.99f;
/// A preload reports again once it has grown by this factor.
constexpr float PreloadReportGrowth = 1.1f;

/// Where the shown progress is heading: with the clock at first, then with the engine.
float TargetProgress(float elapsed, float engineProgress)
{
    // Half of the minimum time gives half of the minimum ratio: 0.15 s of 0.3 s aims at 0.25 of
    // the bar, whatever the engine reports.
    if (elapsed < SceneData::MIN_LOADING_DURATION)
        return Remap(elapsed, 0, SceneData::MIN_LOADING_DURATION, 0, SceneData::MIN_LOADING_RATIO);
    // The engine's progress counts as full at `ReadyProgress`, so the bar can fill before the
    // operation is done.
    return Remap(engineProgress, SceneData::MIN_LOADING_RATIO, SceneOperation::ReadyProgress,
                 SceneData::MIN_LOADING_RATIO, 1);
}

// Takes its own copy of the handle, to hold across frames. An empty handle ends the wait at once,
// which lets an unload with no load behind it pass straight through.
Routine UntilDone(Scenes::Operation operation)
{
    while (operation && !operation->IsDone())
        co_await NextFrame{};
}

/// Whoever waits for the content would wait for ever, behind a loading screen, so the game ends and says why.
void GiveUp(const std::string& subject, const std::string& reason)
{
    Application::Fail(fmt::format("{} cannot be loaded: {}", subject, reason.empty() ? "see the log" : reason));
}

// Searches the roots in order and returns the first content found, so a second `SceneContent` in
// the scene is ignored. Empty when there is none.
Ref<SceneContent> FindContent(const Scene& scene)
{
    for (const Ref<Transform>& root : scene.Roots()) {
        if (const auto content = root->GetComponentInChildren<SceneContent>())
            return content;
    }
    return {};
}

} // namespace

void SceneData::Describe(TypeBuilder<SceneData>& type)
{
    type.Base<ContentData>();
    type.Field("_shouldBeActiveScene", &SceneData::_shouldBeActiveScene);
    type.Field("_sceneReference", &SceneData::_sceneReference);
    type.Field("_sceneAdressableReference", &SceneData::_sceneAdressableReference);
}

void SceneData::OnLoaded()
{
    Chatter::Assert(_sceneReference.IsRegisteredInBuildSettings(), "m_sceneRef must be assigned");
}

void SceneData::Preload(ProgressCallback onProgress, FinishCallback onFinish)
{
    // Content loaded by build index has nothing to preload, and neither callback is called for it.
    if (!ContentIsAddressable())
        return;
    // Cleared before the new attempt, so `IsPreloaded` stays false until this one has succeeded.
    _isPreloaded = false;
    CoroutineService::Start(AdressableProgressPreload(this, {Subject(), Scenes::PreloadAsync(_sceneAdressableReference),
                                                             std::move(onProgress), std::move(onFinish)}));
}

Routine SceneData::AdressableProgressPreload(Ref<SceneData> data, Request request)
{
    const SceneOperation& operation = *request.operation;
    for (float reported = 0; !operation.IsDone();) {
        // The first progress above 0 is reported, and after that only growth of more than a tenth:
        // after 0.5 the next report comes above 0.55. A final 1 may therefore go unreported, and
        // the finish callback is what marks the end.
        if (operation.progress > reported * PreloadReportGrowth) {
            reported = operation.progress;
            if (request.onProgress)
                request.onProgress(reported);
        }
        co_await NextFrame{};
    }
    // The asset may have been destroyed during the wait. The finish callback needs it as its
    // argument, so it is skipped as well.
    if (!data)
        co_return;

    data->_isPreloaded = operation.status == SceneOperation::Status::Succeeded;
    if (!data->_isPreloaded)
        Log::Error("Preload {} failed", data->Name());
    // Called after a failure too; the receiver tells the two apart by `IsPreloaded`.
    if (request.onFinish)
        request.onFinish(*data);
}

void SceneData::Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive)
{
    if (ContentIsAddressable())
        LoadAsAdressable(std::move(onProgress), std::move(onFinish), autoActive);
    else
        LoadScene(std::move(onProgress), std::move(onFinish), autoActive);
}

void SceneData::LoadScene(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive)
{
    CoroutineService::Start(CheckLoadProgression(this, {Subject(), BeginLoad(_sceneReference.SceneBuildIndex()),
                                                        std::move(onProgress), std::move(onFinish), autoActive}));
}

void SceneData::LoadAsAdressable(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive)
{
    CoroutineService::Start(AdressableProgressLoad(this, {Subject(), BeginLoad(_sceneAdressableReference),
                                                          std::move(onProgress), std::move(onFinish), autoActive}));
}

// Starts the load beside the running scenes and subscribes to its end. A later load replaces
// `_loadOperation`, so coroutines must use the handle returned here and not the field.
Scenes::Operation SceneData::BeginLoad(const SceneKey& key)
{
    _loadOperation = Scenes::LoadAsync(key, LoadMode::Additive);
    _loadOperation->Completed.Add(this, &SceneData::SceneIsLoaded);
    return _loadOperation;
}

// Shows smoothed progress instead of the engine's own. The target stays at or below
// `MIN_LOADING_RATIO` until `MIN_LOADING_DURATION` has passed, so even a scene that loads
// instantly does not fill the bar sooner.
Routine SceneData::CheckLoadProgression(Ref<SceneData> data, Request request)
{
    const SceneOperation& operation = *request.operation;
    float velocity = 0;
    for (float elapsed = 0, shown = 0; shown < 1;) {
        // Checked in every frame, because a failed load might never bring the shown progress to 1
        // and the loop would not end.
        if (operation.status == SceneOperation::Status::Failed) {
            GiveUp(request.subject, operation.error);
            co_return;
        }
        // `velocity` carries the smoothing state from frame to frame, so it has to live outside
        // the loop.
        shown = Math::SmoothDamp(shown, TargetProgress(elapsed, operation.progress), velocity, SmoothingSeconds,
                                 Time::Delta());
        if (shown > NearlyFull)
            shown = 1;
        if (request.onProgress)
            request.onProgress(shown);
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // A full bar does not mean a finished load, and the scene is only looked up once the operation
    // is done.
    co_await UntilDone(request.operation);
    if (data)
        data->OnSceneLoaded(request);
}

// Passes on the engine's progress as it is, with no smoothing and no minimum time. An operation
// that is already done reports none at all.
Routine SceneData::AdressableProgressLoad(Ref<SceneData> data, Request request)
{
    const SceneOperation& operation = *request.operation;
    while (!operation.IsDone()) {
        if (request.onProgress)
            request.onProgress(operation.progress);
        co_await NextFrame{};
    }
    if (operation.status == SceneOperation::Status::Failed) {
        GiveUp(request.subject, operation.error);
        co_return;
    }
    if (data)
        data->OnSceneLoaded(request);
}

std::string SceneData::Subject() const
{
    const std::string_view file = ContentFile();
    return file.empty() ? Id() : fmt::format("{}: {}", file, Id());
}

void SceneData::SceneIsLoaded(const SceneOperation& operation)
{
    // Here rather than in the next frame, so that the reason is said once, as the game's last line.
    if (operation.status == SceneOperation::Status::Failed)
        return GiveUp(Subject(), operation.error);
    // An asset that does not ask to be active leaves both the active scene and the manager's
    // `ActiveContentData` as they were.
    if (!_shouldBeActiveScene || !operation.scene)
        return;
    Scenes::SetActive(*operation.scene);
    LoaderManager::Instance()->ActiveContentData = this;
}

// The order matters to callbacks: the content is adopted, switched on or off and made the
// manager's `ActiveContent` before `OnLevelCreated` runs, and the finish callback comes last.
void SceneData::OnSceneLoaded(const Request& request)
{
    // None when the load failed, or when the scene has been unloaded again meanwhile.
    const Ref<Scene> scene = request.operation->scene;
    if (!scene)
        return;
    const Ref<SceneContent> content = FindContent(*scene);
    if (!content) {
        Chatter::Error("Content does not exist in scene " + scene->Name());
        GiveUp(request.subject, scene->Path() + ContentFiles::SceneExtension + " holds no SceneContent");
        return;
    }

    Adopt(*content);
    // Sets the state both ways: with `autoActive` false, content that was saved as active is
    // switched off here.
    content->SetActive(request.autoActive);
    LoaderManager::Instance()->ActiveContent = content;
    OnLevelCreated(*content);

    Chatter::Simple("[LoaderManager] Scene " + Id() + " loaded");
    if (request.onFinish)
        request.onFinish(*this);
}

void SceneData::Unload(UnloadCallback onFinishUnload)
{
    Log::Info("Unload {}, addressableContent : {}, assyncOp : {}", Name(), ContentIsAddressable() ? "True" : "False",
              _loadOperation ? "valid" : "none");
    // By build index the scene can be unloaded even if this asset did not load it. An addressable
    // one needs the operation of an earlier load; without it an error is logged and the callback
    // is not called.
    if (!ContentIsAddressable())
        UnloadScene(std::move(onFinishUnload));
    else if (_loadOperation)
        UnloadAsAdressable(std::move(onFinishUnload));
    else
        Log::Error("Unload {} failed, _addressableAsyncLoadOperation isn't valid", Name());
}

void SceneData::UnloadScene(UnloadCallback onFinishUnload)
{
    BeginUnload(_sceneReference.SceneBuildIndex(), std::move(onFinishUnload));
}

void SceneData::UnloadAsAdressable(UnloadCallback onFinishUnload)
{
    BeginUnload(_sceneAdressableReference, std::move(onFinishUnload));
}

void SceneData::BeginUnload(const SceneKey& key, UnloadCallback onFinishUnload)
{
    // The handle moves into the coroutine and the field is left empty, so a second unload of an
    // addressable scene ends in the error above unless it has been loaded again. Id, key and
    // handle are passed by value, since the asset may be gone before the unload ends.
    CoroutineService::Start(
        CheckUnloadProgression(Id(), std::exchange(_loadOperation, {}), key, std::move(onFinishUnload)));
}

Routine SceneData::CheckUnloadProgression(std::string id, Operation load, SceneKey key, UnloadCallback onFinish)
{
    // A load cannot be called off: its scene has to arrive before it can go.
    co_await UntilDone(load);

    // An asset may also unload the scene that its copy has loaded, and the other way round.
    const Ref<Scene> scene = load && load->scene ? load->scene : Scenes::Find(key);
    // With no scene to remove, after a failed load for instance, the unload still counts as
    // finished and the callback is raised.
    if (scene)
        co_await UntilDone(Scenes::UnloadAsync(*scene));

    Chatter::Simple("[LoaderManager] Scene " + id + " was unloaded");
    if (onFinish)
        onFinish(id);
}

} // namespace PlinkardTools::LoaderManager
