#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Scene.h"

#include <optional>
#include <variant>

/// A build index (a place in "Scenes.asset.json"), a content path, or the bare name of a listed scene.
using SceneKey = std::variant<int, std::string>;

enum class LoadMode { Single, Additive };

/// Work on a scene that takes some frames. The engine fills it in.
struct SceneOperation {
    enum class Status { Pending, Succeeded, Failed };

    /// A load that is ready but not yet activated stands at this progress.
    static constexpr float ReadyProgress = 0.9f;

    bool IsDone() const { return status != Status::Pending; }

    Status status = Status::Pending;
    float progress = 0;
    /// While a caller holds this false, the load waits at `ReadyProgress`, and so does all that was asked after it.
    bool allowActivation = true;
    /// What a load has loaded.
    Ref<Scene> scene;
    /// Why it failed, for one that has: the file and the place in it, where there is one.
    std::string error;
    Event<const SceneOperation&> Completed;
};

/// The loaded scenes. Operations are carried out in the order they were asked for, at the end of the frames, so an
/// unload may be followed at once by a load of the same scene. One that fails changes nothing, and logs its error
/// unless a listener of its end fails the program over it.
class Scenes {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    /// Once the scene has been read, before any hook of its components. A listener may fail the program
    /// (`Application::Fail`) for a scene that cannot be played, which then stays dormant.
    static inline Event<Scene&, LoadMode> Arriving;
    /// After the create and enable hooks of the scene's components, and before their start hooks.
    static inline Event<Scene&, LoadMode> Loaded;

    /// Loads inside the call; the scenes that a single load replaces stop at once and go at the end of the frame.
    static Ref<Scene> Load(const SceneKey& key, LoadMode mode = LoadMode::Single);
    static Operation LoadAsync(const SceneKey& key, LoadMode mode = LoadMode::Single);

    /// Null, with an error logged, when no such scene is loaded.
    static Operation UnloadAsync(const SceneKey& key);
    static Operation UnloadAsync(Scene& scene);

    /// Loads all that the scene refers to, so that loading the scene itself reads only its own file.
    /// Addressable content is any scene named by its path, listed or not, served from the content folder.
    static Operation PreloadAsync(const SceneKey& key);

    /// The first loaded scene with that key that is not being unloaded.
    static Ref<Scene> Find(const SceneKey& key);
    /// In the order they were loaded, without the persistent one.
    static std::vector<Ref<Scene>> All();
    /// Whether that scene has a build index.
    static bool IsListed(const SceneKey& key);
    /// Its place in "Scenes.asset.json", if it has one.
    static std::optional<int> BuildIndex(const SceneKey& key);

    /// Where new root objects go. An empty scene when none is loaded.
    static Scene& Active();
    static void SetActive(Scene& scene);

    /// Holds the objects that are kept across loads.
    static Scene& Persistent();
    /// Holds the templates. Nothing in it is ever active.
    static Scene& Templates();

private:
    friend class FrameLoop;

    /// As the public one, with the reason told, rather than logged, when it fails.
    static Ref<Scene> Load(const SceneKey& key, LoadMode mode, std::string& why);
    static void AdvanceOperations();
    static void DestroyAll();
};
