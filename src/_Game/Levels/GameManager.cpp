/*
 * Sets up the vault, the ranks and the analytics once, then opens the hub or the first level,
 * depending on the save. Each switch of scene unloads the current one, records the next and starts
 * loading it. From then on, every frame updates the clocks and then the analytics.
 */
#include "_Game/Levels/GameManager.h"

#include "Engine/Engine.h"
#include "PlinkardTools/CameraManager/CameraManager.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Analytics/AnalyticMaster.h"
#include "_Game/Boot/BootstrapperDefinition.h"
#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Boot/StartWatch.h"
#include "_Game/Hud/Floating/FloaText.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"

REGISTER_TYPE(GameManager);

namespace {

constexpr std::string_view PlayerAccountId = "mainAccount";
constexpr int OnlyWorld = 0;

} // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type)
{
    type.Base<Singleton>();
    type.Field("_gameSettings", &GameManager::_gameSettings).With(Required{});
    type.Field("_gameLibrary", &GameManager::_gameLibrary).With(Required{});
    type.Field("_hub", &GameManager::_hub).With(Required{});
}

void GameManager::Hub()
{
    TryUnload();
    _currentScene = _hub;
    StartWatch::Expect("the hub");
    BootstrapperDefinition::LoadSceneData(_hub)->Start();
}

void GameManager::Load(Ref<LevelData> levelData, int /*levelIndex*/)
{
    TryUnload();
    // Recorded before loading starts, so that the next switch knows which map to unload.
    _currentScene = levelData->MapData;
    // A level that the library does not hold is loaded with index 0, as the first one is.
    const int index = _gameLibrary->Levels()->GetLevelIndex(*levelData).value_or(0);
    StartWatch::Expect("the level " + levelData->Path());
    BootstrapperDefinition::LoadLevelSequence(levelData, index, OnlyWorld)->Start();
}

void GameManager::TryUnload()
{
    // Clears the field as it reads it, so a second call finds nothing and no scene is unloaded
    // twice. Before the first load it is empty, and nothing happens.
    if (const Ref<SceneData> scene = std::exchange(_currentScene, {}))
        scene->UnloadContent();
}

void GameManager::OnStart()
{
    Vault::Initialize();
    RankMaster::Initialize();
    AnalyticMaster::Initialize();
    // Read once the ranks are initialized; it replaces the -1 that stands for no rank shown yet.
    PreviousRank = RankMaster::Rank();
    _account = Vault::MainAccount = Vault::OpenAccount(PlayerAccountId);
    // The floating texts are the boot scene's to leave out, as the other floaters are.
    if (const auto texts = FloaText::Instance())
        texts->SetCamera(PlinkardTools::CameraManager::Scripts::CameraManager::Instance()->GetCamera());

    // The 0 passed to `Load` has no effect, since the index is looked up there again.
    if (SaveMaster::GetSave<PlayerSave>()->TutorialCompleted)
        Hub();
    else
        Load(_gameLibrary->Levels()->Items().at(0), 0);
}

void GameManager::OnUpdate()
{
    qelt::Chronos::Update();
    AnalyticMaster::Update();
}
