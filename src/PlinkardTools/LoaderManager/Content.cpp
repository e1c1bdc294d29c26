#include "PlinkardTools/LoaderManager/Content.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"

namespace PlinkardTools::LoaderManager {

REGISTER_TYPE(SceneContent);
REGISTER_TYPE(TemplateContent);

namespace {

/// A scene that holds content is loaded beside the running ones, by the loader that the game's start sets up. One
/// loaded in their place, such as a program's first scene, has nothing to place its content or end its wait. It may
/// be in no list of scenes, as a modder's copy of a level's map is, so what is said is what it holds.
void RefuseContentWithoutTheStart(Scene& scene, LoadMode mode)
{
    if (mode != LoadMode::Single)
        return;
    for (const Ref<Transform>& root : scene.Roots()) {
        if (const auto content = root->GetComponentInChildren<SceneContent>(Inactive::Include)) {
            Application::Fail(fmt::format(
                "{} holds a {} at {}, which only the loader of the game's start can set going, beside the scenes of "
                "that start: it cannot be started by itself. Leave out --scene, and reach it from the game through "
                "its place in Scenes.asset.json",
                scene.Path(), content->GetType().name, content->Path()));
            return;
        }
    }
}

void ListenToLoads()
{
    Scenes::Arriving.Remove(&RefuseContentWithoutTheStart);
    Scenes::Arriving.Add(&RefuseContentWithoutTheStart);
}

const LoadHook listening(LoadPhase::CodeLoaded, &ListenToLoads);

} // namespace

void Content::SetActive(bool value)
{
    GetSceneObject().SetActive(value);
    _isActivated = value;
}

void TemplateContent::SetActive(bool value)
{
    Content::SetActive(value);
    const auto manager = LoaderManager::Instance();
    manager->ActiveContent = this;
    manager->ActiveContentData = GetContentData();
}

} // namespace PlinkardTools::LoaderManager
