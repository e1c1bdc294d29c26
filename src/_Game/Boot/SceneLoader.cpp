/*
 * Keeps the list of added scenes in step with asynchronous loads and unloads: a scene enters or
 * leaves it when its operation completes, and then the shared occurrences tell the waiting
 * callbacks.
 */
#include "_Game/Boot/SceneLoader.h"

bool SceneLoader::Exist(const std::string& sceneName)
{
    return Scenes::IsListed(sceneName);
}

bool SceneLoader::Add(const std::string& sceneName, Callback onLoad)
{
    if (!Exist(sceneName))
        return false;
    Scenes::LoadAsync(sceneName, LoadMode::Additive)->Completed.Add(&OnLoadCompleted);
    if (onLoad)
        Loaded.next.Add(&Owner::Process(), std::move(onLoad));
    return true;
}

bool SceneLoader::Remove(Ref<Scene> scene, Callback onUnload)
{
    const Scenes::Operation operation = Exist(scene) ? Scenes::UnloadAsync(*scene) : nullptr;
    if (!operation)
        return false;
    operation->Completed.Add(&Owner::Process(), [scene] {
        // The handle tests false by now but still equals the stored one, so the erase finds it.
        std::erase(_scenes, scene);
        Unloaded.Trigger(scene);
    });
    if (onUnload)
        Unloaded.next.Add(&Owner::Process(), std::move(onUnload));
    return true;
}

void SceneLoader::Clear()
{
    std::erase(_scenes, nullptr);
    for (const Ref<Scene>& scene : _scenes)
        Remove(scene);
}

void SceneLoader::OnLoadCompleted(const SceneOperation& operation)
{
    if (!operation.scene)
        return;
    // Listed before the trigger, so that callbacks already find the scene in GetScenes.
    _scenes.push_back(operation.scene);
    Loaded.Trigger(operation.scene);
}
