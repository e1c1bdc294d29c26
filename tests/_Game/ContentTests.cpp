#include "Engine/Navigation/NavSurface.h"
#include "Engine/Scene/Scenes.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Flow/Arena.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/WaveData.h"
#include "support/TestGame.h"

namespace {

/// The content paths of all the game's own files with that ending.
std::vector<std::string> ContentPaths(std::string_view ending)
{
    const std::filesystem::path folder = Resources::FindFile("GameLibrary.asset.json").parent_path();
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(folder).generic_string();
        if (path.ends_with(ending))
            paths.push_back(path.substr(0, path.size() - ending.size()));
    }
    std::ranges::sort(paths);
    return paths;
}

/// Every wave finds a spawner, and every spawner's points are on the ground and away from the player.
void ExpectPlayable(const Arena& arena)
{
    constexpr int Draws = 20;
    constexpr float PlayerClearance = 4;

    const std::vector<Ref<MobSpawner>> spawners = arena.GetComponentsInChildren<MobSpawner>();
    for (const WaveTrigger& trigger : arena.Data()->Waves) {
        const auto serves = [&](Ref<MobSpawner> spawner) {
            return (static_cast<int>(spawner->GetSpawnerType()) & static_cast<int>(trigger.Wave->Spawner)) != 0;
        };
        EXPECT_TRUE(std::ranges::any_of(spawners, serves)) << trigger.Wave->Name();
    }
    for (const Ref<MobSpawner>& spawner : spawners) {
        for (int i = 0; i < Draws; ++i) {
            const Vec3 point = spawner->GetPosition();
            EXPECT_THAT(NavSurface::NearestTo(point)->NearestPoint(point).value(), IsNear(point, 0.5f))
                << spawner->Path();
            EXPECT_GT(glm::distance(point, arena.Position()), PlayerClearance) << spawner->Path();
        }
    }
}

} // namespace

struct GameContent : TestGame {};

TEST_F(GameContent, EveryAssetTemplateAndSceneLoads)
{
    for (const std::string& path : ContentPaths(".asset.json"))
        EXPECT_TRUE(Resources::Load<Asset>(path)) << path;
    for (const std::string& path : ContentPaths(".template.json"))
        EXPECT_TRUE(Resources::Load<SceneObject>(path)) << path;
    for (const std::string& path : ContentPaths(".scene.json")) {
        const Scenes::Operation preload = Scenes::PreloadAsync(path);
        RunUntil([&] { return preload->IsDone(); });
        EXPECT_EQ(preload->status, SceneOperation::Status::Succeeded) << path;
    }
}

TEST_F(GameContent, EveryArenaOfEveryLevelCanBePlayed)
{
    Boot();
    for (const Ref<LevelData>& level : GameManager::Library()->Levels()->Items()) {
        SCOPED_TRACE(level->Name());
        GameManager::Instance()->Load(level, 0);
        WaitForScene();
        EXPECT_GE(Level::Instance()->Arenas().size(), level->Arenas.size()) << "its map has too few arenas";
        for (const Ref<Arena>& arena : Level::Instance()->Arenas())
            ExpectPlayable(*arena);
    }
}
