/*
 * Keeps the list of loaded scenes and takes scenes through reading, activation and destruction.
 * Read builds a dormant scene, Activate puts it in `loaded` and wakes it, Retire moves it to
 * `retired`, and DestroyRetired empties and frees it. Load reads and activates inside the call,
 * while the async calls queue a Request that AdvanceOperations advances from the front. A request
 * that answers Pending stays there and holds back those behind it. `ready` keeps a scene between
 * such calls, so it belongs to the load at the front.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/Content/SceneList.h"
#include "Engine/Scene/Internal/Destruction.h"
#include "Engine/Scene/Internal/Lifecycle.h"

#include <algorithm>
#include <deque>
#include <filesystem>

namespace {

using Status = SceneOperation::Status;

/// An operation that waits its turn. `advance` is called once a frame until it gives an outcome.
struct Request {
    Scenes::Operation operation;
    std::function<Status(SceneOperation&)> advance;
};

std::vector<std::unique_ptr<Scene>> loaded;
/// No longer loaded, and destroyed at the end of the frame.
std::vector<std::unique_ptr<Scene>> retired;
// Asked to be unloaded but perhaps still in `loaded`; Find passes over them, so their keys stop
// matching at once.
std::vector<Ref<Scene>> unloading;
std::deque<Request> requests;
Ref<Scene> active;

std::string ToText(const SceneKey& key)
{
    return key.index() == 0 ? fmt::format("with build index {}", std::get<int>(key)) : std::get<std::string>(key);
}

/// A content path as it is spelt in the list: "./Scenes/Hub" and "Scenes//Hub" are "Scenes/Hub".
std::string Normal(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().generic_string();
}

bool Matches(const Scene& scene, const SceneKey& key)
{
    // Scenes that are not listed carry -1, so a negative index must match nothing.
    if (const int* index = std::get_if<int>(&key))
        return *index >= 0 && scene.BuildIndex() == *index;
    const std::string path = Normal(std::get<std::string>(key));
    return scene.Path() == path || scene.Name() == path;
}

/// An empty scene for that entry of the list; null when there is none.
std::unique_ptr<Scene> NewListedScene(const SceneKey& key)
{
    const auto paths = SceneList::Paths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (auto scene = std::make_unique<Scene>(paths[i], static_cast<int>(i)); Matches(*scene, key))
            return scene;
    }
    return nullptr;
}

std::unique_ptr<Scene> NewScene(const SceneKey& key)
{
    if (auto listed = NewListedScene(key))
        return listed;
    // A path outside the list still gives a scene, with build index -1, but a number means nothing
    // without the list.
    if (key.index() == 0)
        throw ContentError(fmt::format("There is no scene {}", ToText(key)));
    return std::make_unique<Scene>(Normal(std::get<std::string>(key)));
}

/// The scene with its objects still dormant, or null with the reason told. Whoever asked says it, or fails over it.
std::unique_ptr<Scene> Read(const SceneKey& key, std::string& why)
{
    try {
        std::unique_ptr<Scene> scene = NewScene(key);
        ContentFiles::ReadScene(*scene);
        return scene;
    } catch (const ContentError& error) {
        why = error.what();
        return nullptr;
    }
}

void Retire(const Scene& scene)
{
    const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
    if (place == loaded.end())
        return;
    // Active() then falls back to the first scene in `loaded`.
    if (active == &scene)
        active = {};
    retired.push_back(std::move(*place));
    loaded.erase(place);
}

void RetireAll()
{
    while (!loaded.empty())
        Retire(*loaded.front());
}

void Empty(const Scene& scene)
{
    // A destroy hook may put something new into it.
    while (!scene.Roots().empty()) {
        for (const Ref<Transform>& root : scene.Roots())
            Destroy(root->GetSceneObject());
        Destruction::Flush();
    }
}

void DestroyRetired()
{
    while (!retired.empty()) {
        // A destroy hook may retire further scenes, so the batch is taken out before it is walked,
        // and the loop then looks again.
        for (const auto& scene : std::exchange(retired, {}))
            Empty(*scene);
    }
    std::erase(unloading, nullptr);
}

Scene& Activate(std::unique_ptr<Scene> read, LoadMode mode)
{
    // Listed, and made active by a single load, before a hook or listener can ask for it.
    Scene& scene = *loaded.emplace_back(std::move(read));
    if (mode == LoadMode::Single)
        active = scene;
    // A failure from before this load does not keep the scene dormant; one that arises while
    // Arriving is raised does, though the scene stays in `loaded`.
    const bool hadFailed = !Application::Failure().empty();
    Log::Guard(nullptr, [&] { Scenes::Arriving.Raise(scene, mode); });
    if (!hadFailed && !Application::Failure().empty())
        return scene;
    Lifecycle::BeginStart(scene);
    Lifecycle::Refresh(scene.Roots());
    try {
        Scenes::Loaded.Raise(scene, mode);
    } catch (...) {
        Lifecycle::LoadFailed(scene, std::current_exception());
    }
    return scene;
}

Scenes::Operation Enqueue(std::function<Status(SceneOperation&)> advance)
{
    return requests.emplace_back(Request{std::make_shared<SceneOperation>(), std::move(advance)}).operation;
}

/// The scene of the load at the head of the queue, from when it is read until it is activated.
std::unique_ptr<Scene> ready;

Status AdvanceLoad(SceneOperation& operation, const SceneKey& key, LoadMode mode)
{
    // The first call reads and stops at 0.9; a later one activates. The old scenes stay loaded in
    // between, and a failed read leaves them untouched.
    if (!ready) {
        ready = Read(key, operation.error);
        operation.progress = SceneOperation::ReadyProgress;
        return ready ? Status::Pending : Status::Failed;
    }
    if (!operation.allowActivation)
        return Status::Pending;

    if (mode == LoadMode::Single) {
        // Unlike in Load, which leaves their destruction for later, the old scenes are gone before
        // the new one wakes.
        RetireAll();
        DestroyRetired();
    }
    operation.scene = Activate(std::move(ready), mode);
    return Status::Succeeded;
}

} // namespace

Ref<Scene> Scenes::Load(const SceneKey& key, LoadMode mode)
{
    std::string why;
    const Ref<Scene> scene = Load(key, mode, why);
    if (!why.empty())
        Log::Error("{}", why);
    return scene;
}

Ref<Scene> Scenes::Load(const SceneKey& key, LoadMode mode, std::string& why)
{
    // Read before anything is retired, so a failure leaves the loaded scenes as they were.
    std::unique_ptr<Scene> scene = Read(key, why);
    if (!scene)
        return {};
    if (mode == LoadMode::Single) {
        // Taken before RetireAll empties `loaded`. The scenes themselves live on in `retired`
        // until DestroyRetired runs.
        const std::vector<Ref<Scene>> replaced = All();
        RetireAll();
        for (const Ref<Scene>& old : replaced) {
            // The roots are copied because a disable hook may change the list during the walk.
            for (const Ref<Transform>& root : std::vector(old->Roots()))
                root->GetSceneObject().SetActive(false);
        }
    }
    return Activate(std::move(scene), mode);
}

Scenes::Operation Scenes::LoadAsync(const SceneKey& key, LoadMode mode)
{
    return Enqueue([key, mode](SceneOperation& operation) { return AdvanceLoad(operation, key, mode); });
}

Scenes::Operation Scenes::UnloadAsync(const SceneKey& key)
{
    if (const Ref<Scene> scene = Find(key))
        return UnloadAsync(*scene);
    Log::Error("The scene {} cannot be unloaded: it is not loaded", ToText(key));
    return nullptr;
}

Scenes::Operation Scenes::UnloadAsync(Scene& leaving)
{
    const Ref<Scene> scene = leaving;
    // All() holds neither retired scenes nor the persistent and template ones, so those are
    // refused too.
    if (std::ranges::count(All(), scene) == 0) {
        Log::Error("A scene that is not loaded cannot be unloaded");
        return nullptr;
    }
    unloading.push_back(scene);
    return Enqueue([scene](SceneOperation&) {
        // An earlier request may have destroyed the scene by now; the unload then still succeeds.
        if (scene)
            Retire(*scene);
        DestroyRetired();
        return Status::Succeeded;
    });
}

Scenes::Operation Scenes::PreloadAsync(const SceneKey& key)
{
    return Enqueue([key](SceneOperation& operation) {
        const std::unique_ptr<Scene> scene = Read(key, operation.error);
        // The scene never entered `loaded` and was not woken, but its objects must be destroyed
        // before it is dropped.
        if (scene)
            Empty(*scene);
        return scene ? Status::Succeeded : Status::Failed;
    });
}

Ref<Scene> Scenes::Find(const SceneKey& key)
{
    for (const auto& scene : loaded) {
        if (Matches(*scene, key) && std::ranges::count(unloading, Ref(*scene)) == 0)
            return *scene;
    }
    return {};
}

std::vector<Ref<Scene>> Scenes::All()
{
    std::vector<Ref<Scene>> all;
    for (const auto& scene : loaded)
        all.emplace_back(*scene);
    return all;
}

bool Scenes::IsListed(const SceneKey& key)
{
    return BuildIndex(key).has_value();
}

std::optional<int> Scenes::BuildIndex(const SceneKey& key)
{
    const std::unique_ptr<Scene> scene = NewListedScene(key);
    return scene ? std::optional(scene->BuildIndex()) : std::nullopt;
}

Scene& Scenes::Active()
{
    // Asking can thus add a scene, which All() then lists and a single load replaces.
    if (loaded.empty())
        loaded.push_back(std::make_unique<Scene>("Untitled"));
    if (!active)
        active = *loaded.front();
    return *active;
}

void Scenes::SetActive(Scene& scene)
{
    active = scene;
}

Scene& Scenes::Persistent()
{
    static Scene scene("Persistent");
    return scene;
}

Scene& Scenes::Templates()
{
    static Scene scene("Templates");
    return scene;
}

void Scenes::AdvanceOperations()
{
    // Runs even when the queue is empty, for scenes that Load replaced during the frame.
    DestroyRetired();
    if (requests.empty())
        return;

    // Hooks may ask for more, but a deque keeps its front in place.
    const Operation operation = requests.front().operation;
    // Stands when `advance` throws instead of giving an outcome, so that the request ends rather
    // than being tried again each frame.
    Status status = Status::Failed;
    Log::Guard(nullptr, [&] { status = requests.front().advance(*operation); });
    if (status == Status::Pending)
        return;

    // Removed and marked done before Completed is raised, so listeners see the outcome and can
    // queue more work.
    requests.pop_front();
    operation->status = status;
    operation->progress = 1;
    Log::Guard(nullptr, [&] { operation->Completed.Raise(*operation); });
    // A listener that fails the program over it has it printed last, and once.
    if (status == Status::Failed && !operation->error.empty() &&
        Application::Failure().find(operation->error) == std::string::npos)
        Log::Error("{}", operation->error);
}

void Scenes::DestroyAll()
{
    // A scene that was read but still waits for activation is in neither list, yet its objects
    // must be destroyed too.
    if (ready)
        retired.push_back(std::move(ready));

    // The persistent services outlast the scenes that use them, and a destroy hook may bring either back.
    do {
        RetireAll();
        DestroyRetired();
        Empty(Persistent());
    } while (!loaded.empty());

    Destruction::Flush();
    Empty(Templates());
    requests.clear();
}
