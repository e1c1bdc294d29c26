#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/Data/GameSettings.h"
#include "_Game/Toolkit.h"

class LevelData;

/// The game's one long-lived controller. It holds the root content, advances the clocks, and switches between the hub
/// and the levels. It starts with the hub or, until the tutorial has been completed, with the first level.
class GameManager final : public Singleton<GameManager> {
public:
    static void Describe(TypeBuilder<GameManager>& type);

    static Ref<GameLibrary> Library() { return Instance()->_gameLibrary; }
    static Ref<GameSettings> Settings() { return Instance()->_gameSettings; }
    static const std::shared_ptr<Account>& GetAccount() { return Instance()->_account; }
    /// The hub or the map that it loaded last, until it is unloaded.
    static Ref<SceneData> GetScene() { return Instance()->_currentScene; }

    void Hub();
    /// The level's index is its place in the library, whatever the caller says.
    void Load(Ref<LevelData> levelData, int levelIndex);
    void TryUnload();

    /// The persistent rank that the player has been shown already.
    static inline int PreviousRank = -1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<GameSettings> _gameSettings;
    Ref<GameLibrary> _gameLibrary;
    Ref<SceneData> _hub;
    std::shared_ptr<Account> _account;
    Ref<SceneData> _currentScene;
};
