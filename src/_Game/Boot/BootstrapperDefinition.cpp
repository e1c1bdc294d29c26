/*
 * Ties the game to the bootstrapper through two load hooks: one registers the load function and
 * the boot sequence, the other checks the saves before the first scene. The saves are loaded
 * before analytics starts. The sequences differ in their first steps and share their last two,
 * which wait for the player and then start play. Building a sequence runs none of its steps; that
 * is left to whoever receives it.
 */
#include "_Game/Boot/BootstrapperDefinition.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/Scene/FrameLoop.h"
#include "PlinkardTools/Framework/Boot/Bootstrapper.h"
#include "PlinkardTools/Vault/VaultSettings.h"
#include "_Game/Analytics/AnalyticsService.h"
#include "_Game/Boot/Handlers/SceneHandlers.h"
#include "_Game/Boot/Handlers/StartHandlers.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Saves/SaveMaster.h"

namespace BootstrapperDefinition {

namespace {

using PlinkardFramework::Bootstrapper;
using PlinkardFramework::FrameworkSequence;

const LoadHook loadHook(LoadPhase::CodeLoaded, &SetupDefinition);
const LoadHook checkHook(LoadPhase::BeforeFirstScene, &CheckSaves);

/// Every sequence ends by waiting for a touch.
Sequence ThenPlay(std::initializer_list<FrameworkSequence::Handler> steps)
{
    const auto sequence = std::make_shared<FrameworkSequence>();
    for (const FrameworkSequence::Handler& step : steps)
        sequence->Next(step);
    return sequence->Next(std::make_shared<ReadyToPlayHandler>())->Next(std::make_shared<StartPlayingHandler>());
}

} // namespace

void SetupDefinition()
{
    Bootstrapper::SetLoadSystems(&LoadSystems);
    Bootstrapper::SetBootSequence(&GetStartSequence);
}

// Stops at the first problem found. The order matters: the list must exist before its entries are
// looked at, and the entries must be set before the last loop calls through them.
void CheckSaves()
{
    // Without the list, the game would play on and keep nothing, or overwrite what the player had.
    if (!SaveMaster::Instance()) {
        return Application::Fail("Cannot start without the list of saves SaveMaster.asset.json, which is in no "
                                 "content folder");
    }
    // One gap is enough: a list of two saves with an empty place between them counts 1 and fails
    // here, before the null could be used.
    if (std::ranges::count(SaveMaster::Saves(), nullptr) > 0) {
        return Application::Fail("SaveMaster.asset.json: _saves lists no save in one of its places");
    }

    // The vault keeps the player's coins and gems in a save of its own, which a game without it would play on from
    // nothing and then overwrite.
    std::vector<Ref<SaveMaster::SaveData>> saves = SaveMaster::Saves();
    // Both missing pieces are thrown as ContentError, so that they leave through the same catch as
    // a content error raised by the lookup.
    try {
        const auto vault = Resources::Find<PlinkardTools::Vault::VaultSettings>("VaultSettings");
        if (!vault)
            throw ContentError("Cannot start without the vault's settings VaultSettings.asset.json, which is in no "
                               "content folder");
        if (!vault->Save)
            throw ContentError("VaultSettings.asset.json: Save must be set");
        // Goes into the local copy of the list, so SaveMaster's own list does not gain the vault's
        // save.
        saves.push_back(vault->Save);
    } catch (const ContentError& error) {
        return Application::Fail(error.what());
    }
    // The first unreadable save ends the loop; the vault's, added last, is tried last.
    try {
        for (const Ref<SaveMaster::SaveData>& save : saves)
            save->CheckReadable();
    } catch (const UnreadableFile& error) {
        Application::FailToRead(error);
    }
}

void LoadSystems()
{
    LoadSaves();
    LoadServices();
}

void LoadSaves()
{
    SaveMaster::LoadAll();
}

void LoadServices()
{
    AnalyticsService::StartAnalytics();
}

Sequence GetStartSequence()
{
    return ThenPlay({std::make_shared<AppStartHandler>()});
}

// A null scene is allowed: SceneLoaderHandler then goes straight on to the next step.
Sequence LoadSceneData(Ref<SceneData> sceneData)
{
    return ThenPlay({std::make_shared<SceneLoaderHandler>(sceneData), std::make_shared<SceneLoadedHandler>()});
}

// The level data must not be null, since its MapData is read while the sequence is built, not when
// it runs. The level is set up after the loader's step, once its scene is there.
Sequence LoadLevelSequence(Ref<LevelData> levelData, int levelIndex, int worldIndex)
{
    return ThenPlay({std::make_shared<SceneLoaderHandler>(levelData->MapData),
                     std::make_shared<LevelLoadedHandler>(levelData, levelIndex, worldIndex)});
}

} // namespace BootstrapperDefinition
