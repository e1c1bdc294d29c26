/*
 * Runs the steps of a boot or level sequence, each of which does its work and then calls Continue
 * to hand over to the next. Loading, unloading and curtain moves end later, so they are given
 * Continue as a callback; a path that missed it would leave the sequence waiting. A loading screen
 * or curtain that does not exist is passed over. The handlers build on each other: a loaded level
 * sets itself up, then does what a loaded scene does, which is a curtain transition with a
 * loading-screen option.
 */
#include "_Game/Boot/Handlers/SceneHandlers.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Framework/Boot/SceneLoadingScreen.h"
#include "PlinkardTools/Framework/Boot/SplashScreen.h"
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"
#include "PlinkardTools/LoaderManager/LoaderManager.h"
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "_Game/Boot/StartWatch.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/Flow/Level.h"

#include <algorithm>

namespace {

using PlinkardFramework::FrameworkSettings;
using PlinkardFramework::SceneLoadingScreen;
using PlinkardFramework::SplashScreen;
using PlinkardTools::LoaderManager::ContentData;
using PlinkardTools::LoaderManager::LoaderManager;
using PlinkardTools::Menus::MenuManager;
using PlinkardTools::Menus::Transitions::Transitioner;

void ShowLoadingScreen()
{
    if (const auto screen = SceneLoadingScreen::Instance())
        screen->Show();
}

// Looks for a loaded scene whose id is also in the main level sequence. Ids are compared, not
// pointers, so the loaded object need not be the one the sequence lists. Without a main sequence
// the result is empty.
Ref<ContentData> FindLoadedLevel()
{
    const auto sequence = FrameworkSettings::GetSceneSettings()->GetMainLevelSequence();
    if (!sequence)
        return {};

    const std::vector<Ref<SceneData>> levels = sequence->GetLevelsData<SceneData>();
    for (const Ref<ContentData>& loaded : LoaderManager::Instance()->GetAllLoadedContentData()) {
        const auto hasItsId = [&](Ref<SceneData> level) { return level->Id() == loaded->Id(); };
        if (loaded.As<SceneData>() && std::ranges::any_of(levels, hasItsId))
            return loaded;
    }
    return {};
}

} // namespace

void SceneLoaderHandler::Execute()
{
    if (!_sceneData)
        return Continue();

    Log::Info("Loading {} Scene", _sceneData->Name());
    // The loading screen is shown before the splash screen goes, so that one covers the other's
    // removal.
    ShowLoadingScreen();
    SplashScreen::Dispose();

    // Stays empty when there is no loading screen to show progress on.
    LoaderManager::ProgressCallback onProgress;
    if (const auto screen = SceneLoadingScreen::Instance())
        onProgress = Bind(screen.Get(), &SceneLoadingScreen::UpdateProgress);
    const auto onFinish = Bind(this, [this] {
        StartWatch::Arrive();
        Continue();
    });
    LoaderManager::Instance()->Load(_sceneData, {}, onProgress, onFinish);
}

// The loading screen changes behind the curtain where it can: just before an opening, or once a
// closing has finished. OpenAndClose changes it at the start, CloseAndOpen between its two moves.
// Without a curtain the option is not applied here.
void TransitionHandler::Execute()
{
    const Ref<Transitioner> curtain = Transitioner::Instance();
    if (!curtain)
        return Continue();

    const Action done = Bind(this, &FrameworkHandler::Continue);
    switch (_transitionType) {
    case TransitionType::Open: return Open(done);
    case TransitionType::Close:
        return curtain->Close(Bind(this, [this] {
            ApplyOption();
            Continue();
        }));
    case TransitionType::OpenAndClose: return Open([curtain, done] { curtain->Close(done); });
    case TransitionType::CloseAndOpen: return curtain->Close(Bind(this, [this, done] { Open(done); }));
    }
    Continue();
}

// Needs a curtain, which Execute has checked for.
void TransitionHandler::Open(Action then) const
{
    ApplyOption();
    Transitioner::Instance()->Open(std::move(then));
}

// An option other than Show or Hide leaves the screen as it is.
void TransitionHandler::ApplyOption() const
{
    if (_loadingScreenOption == LoadingScreenMode::Show)
        ShowLoadingScreen();
    else if (_loadingScreenOption == LoadingScreenMode::Hide && SceneLoadingScreen::Instance())
        SceneLoadingScreen::Instance()->Hide();
}

// Applies the option itself when there is no curtain, because the transition would then skip it
// and a loading screen meant to be hidden would stay up.
void SceneLoadedHandler::Execute()
{
    if (!Transitioner::Exists())
        ApplyOption();
    TransitionHandler::Execute();
}

void LevelLoadedHandler::Execute()
{
    Log::Info("Loading {} with Index {} and World {}", _levelData->Name(), _levelIndex, _worldIndex);
    // Must come before the transition below, so that the curtain opens on a level that is already
    // set up. It needs the Level instance, so the level's scene has to be loaded by now.
    Level::Instance()->Initialize(_levelData, _levelIndex, _worldIndex);
    SceneLoadedHandler::Execute();
}

std::string LevelLoadedHandler::Subject() const
{
    return "The level";
}

const Object* LevelLoadedHandler::Context() const
{
    return _levelData.Get();
}

void GameLoadHandler::Execute()
{
    Log::Info("Game Load");
    ShowLoadingScreen();
    SplashScreen::Dispose();
    Continue();
}

// The loading screen goes up first, so that it covers the menus' sudden disappearance and the
// unloading.
void UnloadLevelHandler::Execute()
{
    Log::Info("Unload levels");
    ShowLoadingScreen();
    MenuManager::Instance()->HideAllMenusImmediately();

    // With a level loaded, the sequence waits for its unloading to finish; otherwise it goes on at
    // once.
    if (const Ref<ContentData> level = FindLoadedLevel())
        LoaderManager::Instance()->Unload(level, Bind(this, &FrameworkHandler::Continue));
    else
        Continue();
}
