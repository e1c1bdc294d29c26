#pragma once

#include "PlinkardTools/LoaderManager/Content.h"
#include "PlinkardTools/LoaderManager/SceneReference.h"

namespace PlinkardTools::LoaderManager {

/// Content that is a scene, loaded beside the running ones: by its build index or, when addressable, by its path.
/// The load finishes once the scene's `SceneContent` has been found. One that cannot, since the scene cannot be read
/// or holds no content, ends the game with `Application::Fail`: nothing would ever end its loading screen.
class SceneData : public ContentData {
public:
    /// A load by build index shows progress for at least this many seconds, so that a bar is seen to fill...
    static constexpr float MIN_LOADING_DURATION = 0.3f;
    /// ...and gets this far in them.
    static constexpr float MIN_LOADING_RATIO = 0.5f;

    static void Describe(TypeBuilder<SceneData>& type);

    const SceneReference& GetSceneReference() const { return _sceneReference; }
    bool IsPreloaded() const { return _isPreloaded; }

    void LoadScene(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive = true);
    void LoadAsAdressable(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive = true);
    void UnloadScene(UnloadCallback onFinishUnload);
    void UnloadAsAdressable(UnloadCallback onFinishUnload);

protected:
    void Preload(ProgressCallback onProgress, FinishCallback onFinish) override;
    void Load(ProgressCallback onProgress, FinishCallback onFinish, bool autoActive) override;
    void Unload(UnloadCallback onFinishUnload) override;

    /// The content is in place, and the finish callback is about to be raised.
    virtual void OnLevelCreated(Content& /*content*/) {}
    void OnLoaded() override;

private:
    using Operation = Scenes::Operation;

    /// Each load keeps its own, so that any number can be under way at once.
    struct Request {
        /// What a load that fails names: the asset's file and id.
        std::string subject;
        Operation operation;
        ProgressCallback onProgress;
        FinishCallback onFinish;
        bool autoActive = true;
    };

    // Static, because the manager may destroy its copy of the asset while one of them waits.
    static Routine CheckLoadProgression(Ref<SceneData> data, Request request);
    static Routine AdressableProgressLoad(Ref<SceneData> data, Request request);
    static Routine AdressableProgressPreload(Ref<SceneData> data, Request request);
    static Routine CheckUnloadProgression(std::string id, Operation load, SceneKey key, UnloadCallback onFinish);

    /// "Levels/Maps/Shore.asset.json: Shore", or the id alone for an asset of no file.
    std::string Subject() const;
    Operation BeginLoad(const SceneKey& key);
    void BeginUnload(const SceneKey& key, UnloadCallback onFinishUnload);
    void SceneIsLoaded(const SceneOperation& operation);
    void OnSceneLoaded(const Request& request);

    bool _shouldBeActiveScene = false;
    SceneReference _sceneReference;
    /// A scene's content path.
    std::string _sceneAdressableReference;

    /// The latest load, until it is unloaded.
    Operation _loadOperation;
    bool _isPreloaded = false;
};

} // namespace PlinkardTools::LoaderManager
