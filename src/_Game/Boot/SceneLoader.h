#pragma once

#include "Engine/Scene/Scenes.h"
#include "PlinkardTools/Core/Occurrence.h"

/// Loads listed scenes by name beside the running ones, and remembers them. The hub and the levels go through the
/// content loader instead.
///
/// A callback waits for the next scene to arrive or to go, which with several under way may be another's.
class SceneLoader {
public:
    /// After an unload the handle tests false, but still compares equal to the scene's other handles.
    using Callback = std::function<void(Ref<Scene>)>;

    static bool Exist(const std::string& sceneName);
    static bool Exist(Ref<Scene> scene) { return scene && Exist(scene->Path()); }

    /// These return false, and start nothing, for a scene that does not exist.
    static bool Add(const std::string& sceneName, Callback onLoad = {});
    static bool Add(Ref<Scene> scene, Callback onLoad = {}) { return scene && Add(scene->Path(), std::move(onLoad)); }
    static bool Remove(Ref<Scene> scene, Callback onUnload = {});

    static void Clear();

    static const std::vector<Ref<Scene>>& GetScenes() { return _scenes; }

    static inline Occurrence<Ref<Scene>> Loaded;
    static inline Occurrence<Ref<Scene>> Unloaded;

private:
    static void OnLoadCompleted(const SceneOperation& operation);

    static inline std::vector<Ref<Scene>> _scenes;
};
