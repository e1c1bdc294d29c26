/*
 * Stores how a scene is identified and forwards finding, loading and unloading to `Scenes`, by
 * index or by path. The variants by name go through `SceneName`, which returns the path, so they
 * act exactly as those by path. No state of a load is kept here: callers hold the returned scene
 * or operation.
 */
#pragma once

#include "Engine/Scene/Scenes.h"

namespace PlinkardTools::LoaderManager {

/// Names a scene by its build index and by its path. The stored path serves wherever a name is asked for.
class SceneReference {
public:
    using Operation = Scenes::Operation;
    using enum LoadMode;

    static void Describe(TypeBuilder<SceneReference>& type);

    int SceneBuildIndex() const { return _buildIndex; }
    // Index 0 is a valid entry; only negative values count as not registered.
    bool IsRegisteredInBuildSettings() const { return _buildIndex >= 0; }

    const std::string& ScenePath() const { return _path; }
    // Changes the path alone. The build index stays, so calls by index go on naming the earlier
    // scene.
    void SetScenePath(std::string path) { _path = std::move(path); }
    const std::string& SceneName() const { return _path; }
    // Lets a reference be passed wherever a path string is expected.
    operator const std::string&() const { return _path; }

    /// Empty while it is not loaded.
    Ref<Scene> GetScene() const { return GetSceneByPath(); }
    Ref<Scene> GetSceneByName() const { return Scenes::Find(SceneName()); }
    Ref<Scene> GetSceneByPath() const { return Scenes::Find(_path); }
    Ref<Scene> GetSceneByBuildInex() const { return Scenes::Find(_buildIndex); }

    // The mode defaults to `Single`; a scene that should join the running ones needs `Additive`,
    // as `SceneData` uses.
    Ref<Scene> LoadSceneByName(LoadMode mode = Single) const { return Scenes::Load(SceneName(), mode); }
    Ref<Scene> LoadSceneByPath(LoadMode mode = Single) const { return Scenes::Load(_path, mode); }
    Ref<Scene> LoadSceneByBuildIndex(LoadMode mode = Single) const { return Scenes::Load(_buildIndex, mode); }

    Operation LoadSceneByNameAsynch(LoadMode mode = Single) const { return Scenes::LoadAsync(SceneName(), mode); }
    Operation LoadSceneByPathAsynch(LoadMode mode = Single) const { return Scenes::LoadAsync(_path, mode); }
    Operation LoadSceneByBuildIndexAsync(LoadMode mode = Single) const { return Scenes::LoadAsync(_buildIndex, mode); }

    Operation UnloadSceneByNameAsynch() const { return Scenes::UnloadAsync(SceneName()); }
    Operation UnloadSceneByPathAsynch() const { return Scenes::UnloadAsync(_path); }
    Operation UnloadSceneByBuildIndexAsync() const { return Scenes::UnloadAsync(_buildIndex); }

private:
    int _buildIndex = -1;
    std::string _name;
    std::string _path;
};

} // namespace PlinkardTools::LoaderManager
