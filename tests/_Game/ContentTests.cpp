/*
 * Checks the game's real content files rather than made-up ones. Some tests boot the game and load
 * the levels, while others read assets or raw text without booting. Files are found by walking the
 * content folder, so a new one is covered without being listed here. Failures carry the path or
 * name of the culprit, and most checks go on after one, so that a single run reports all it can.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorStateMachine.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/Utf8.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Reflection/Types.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/UI/Text/Font.h"
#include "_Game/Actors/Attacks/PawnAttack.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Data/MapData.h"
#include "_Game/Levels/Flow/Arena.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/WaveData.h"
#include "_Game/Weapons/Data/AmmoData.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Effects/EffectLibrary.h"
#include "support/TestGame.h"

namespace {

/// The content paths of all the game's own files with that ending.
std::vector<std::string> ContentPaths(std::string_view ending)
{
    // The library file sits at the root of the game's content, so its folder is where the search
    // begins.
    const std::filesystem::path folder = Resources::FindFile("GameLibrary.asset.json").parent_path();
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = file.path().lexically_relative(folder).generic_string();
        if (path.ends_with(ending))
            paths.push_back(path.substr(0, path.size() - ending.size()));
    }
    // Directory iteration has no set order; sorting keeps the reports the same from run to run.
    std::ranges::sort(paths);
    return paths;
}

/// Every wave finds a spawner, and every spawner's points are on the ground and away from the player.
void ExpectPlayable(const Arena& arena)
{
    // A spawner can give a different point at each call, so one draw would prove little.
    constexpr int Draws = 20;
    constexpr float PlayerClearance = 4;

    const std::vector<Ref<MobSpawner>> spawners = arena.GetComponentsInChildren<MobSpawner>();
    for (const WaveTrigger& trigger : arena.Data()->Waves) {
        const auto serves = [&](Ref<MobSpawner> spawner) {
            // Spawner types are bit flags: a wave that allows several kinds is served by a spawner
            // that shares at least one bit.
            return (static_cast<int>(spawner->GetSpawnerType()) & static_cast<int>(trigger.Wave->Spawner)) != 0;
        };
        EXPECT_TRUE(std::ranges::any_of(spawners, serves)) << trigger.Wave->Name();
    }
    for (const Ref<MobSpawner>& spawner : spawners) {
        for (int i = 0; i < Draws; ++i) {
            // Kept in a variable, since both checks must judge the same point.
            const Vec3 point = spawner->GetPosition();
            EXPECT_THAT(NavSurface::NearestTo(point)->NearestPoint(point).value(), IsNear(point, 0.5f))
                << spawner->Path();
            // Distance is measured from the arena's own position, which stands for the player's.
            EXPECT_GT(glm::distance(point, arena.Position()), PlayerClearance) << spawner->Path();
        }
    }
}

// Reads the library straight from its asset, so the tests below need no running game.
const GameLibrary& Library()
{
    return *Resources::Require<GameLibrary>("GameLibrary");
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
        // Scenes are only preloaded, and each is waited for before the next begins. A file that
        // fails ends as done too, so the status has to be checked.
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
        // A map may hold more arenas than its level uses, but not fewer.
        EXPECT_GE(Level::Instance()->Arenas().size(), level->Arenas.size()) << "its map has too few arenas";
        for (const Ref<Arena>& arena : Level::Instance()->Arenas())
            ExpectPlayable(*arena);
    }
}

TEST(Content, TheFontHasEveryCharacterThatContentUses)
{
    for (const std::string ending : {".asset.json", ".template.json", ".scene.json"}) {
        for (const std::string& path : ContentPaths(ending)) {
            const std::string file = Files::Read(Resources::FindFile(path + ending));
            // Steps through whole characters, not bytes: a two-byte letter moves the view on by
            // two.
            for (std::string_view text = file; !text.empty(); text.remove_prefix(Utf8::First(text).length)) {
                const char32_t code = Utf8::First(text).code;
                // Spaces, line breaks and other control characters need no glyph.
                EXPECT_TRUE(code <= ' ' || Font::Default()->glyphs.contains(code)) << path << ": " << +code;
            }
        }
    }
}

TEST(Content, EveryMobHasAPictureAndTheStatesThatItsAvatarJumpsTo)
{
    for (const Ref<MobData> kind : Library().Mobs()->Items()) {
        SCOPED_TRACE(kind->DisplayName());
        EXPECT_TRUE(kind->Icon());
        EXPECT_LT(kind->Prefab()->Attack()->TriggerTime(), 1);
        // Inactive objects are included, or an animator on a switched-off child would come back
        // null and be dereferenced below.
        const auto animator = kind->Prefab()->GetComponentInChildren<Animator>(Inactive::Include);
        const auto& layer = animator->Controller()->Machine().Layers().front();
        // These names must exist in the first layer, the only one searched; a missing state gives
        // a negative index.
        for (const char* state : {"Standing", "Waiting", "Moving", "Attack", "Dying"})
            EXPECT_GE(AnimatorStateMachine::IndexOfState(layer, state), 0) << state;
    }
}

TEST(Content, EveryWeaponHasItsPicturesAndCanFire)
{
    for (const std::string& path : ContentPaths(".asset.json")) {
        // The cast gives null for assets of other types, which are thereby passed over.
        if (const Ref<WeaponData> weapon = Resources::Require<Asset>(path).As<WeaponData>()) {
            EXPECT_TRUE(weapon->GetSprite() && weapon->Visual() && weapon->Ammo()->Icon()) << path;
            EXPECT_NE(weapon->GetUseMode(), UseMode::HOLD) << path;
        }
    }
}

TEST(Content, NoUpgradeLacksAnIconOrTheTierBelowIt)
{
    const EffectLibrary& library = *Library().Effects();
    for (const Ref<EffectData> effect : library.Datas()) {
        SCOPED_TRACE(effect->DisplayName());
        // An effect that cannot be looted may go without an icon.
        EXPECT_TRUE(effect->Icon() || !effect->Lootable());
        const auto isTierBelow = [&](Ref<EffectData> other) {
            return other->IsSame(*effect) && other->Tier() == effect->Tier() - 1;
        };
        // Checking one tier down is enough: tier 2 needs a tier 1 of the same effect, which in
        // turn needs tier 0.
        EXPECT_TRUE(effect->Tier() == 0 || std::ranges::any_of(library.Datas(), isTierBelow)) << effect->Tier();
    }
}

TEST(Content, EveryKindOfEffectIsUsed)
{
    // Effects are often written in place, inside the one that carries them, so this reads the files.
    std::string assets;
    for (const std::string& path : ContentPaths(".asset.json"))
        assets += Files::Read(Resources::FindFile(path + ".asset.json"));

    const auto kinds = Types::DerivedFrom(TypeOf<EffectData>());
    // The fixed count makes a new kind of effect fail here until the number is raised, and keeps
    // an empty list from passing the loop.
    EXPECT_THAT(kinds, testing::SizeIs(21));
    // The search is for exact text, so the files must write one space after the colon.
    for (const Type* kind : kinds)
        EXPECT_NE(assets.find(fmt::format(R"("type": "{}")", kind->name)), std::string::npos) << kind->name;
}
