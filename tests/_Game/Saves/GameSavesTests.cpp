/*
 * Checks how saves travel between memory and disk: the exact text written, what a damaged file
 * leads to, and which events cause a write. The fixture initialises the SaveMaster but loads
 * nothing, so that a test can put files in place first or look at the time before loading. After
 * SaveMaster::LoadAll, GetSave hands out the loaded objects, and the tests compare these with
 * player.save and user.save.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "PlinkardTools/Core/Save/ScriptableSaveData.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Saves/GameOptionsService.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"
#include "_Game/Saves/UserTracker.h"
#include "support/Test.h"

namespace {

class GameSaves : public testing::Test {
protected:
    GameSaves() { Resources::Require<SaveMaster>("SaveMaster")->Initialize(); }

    // Spawned from JSON in order to switch _autoSaveWhenAppLoseFocus on; a plainly spawned tracker
    // writes nothing on pause or quit.
    static Ref<UserTracker> SpawnSavingTracker()
    {
        Spawn(R"({"components": {"UserTracker": {"_autoSaveWhenAppLoseFocus": true}}})");
        return UserTracker::Instance();
    }

    std::filesystem::path playerFile = Application::PersistentDataPath() / "player.save";
    std::filesystem::path userFile = Application::PersistentDataPath() / "user.save";
};

TEST_F(GameSaves, AMobKindIsWrittenOnceWhenFirstMet)
{
    WriteContent("Slime.asset.json",
                 R"({"type": "MobData", "DisplayName": "Slime", "Prefab": "Mobs/Templates/Walker"})");
    const auto slime = Resources::Require<MobData>("Slime");
    SaveMaster::LoadAll();
    const auto save = SaveMaster::GetSave<PlayerSave>();

    EXPECT_TRUE(save->TryAddMob(*slime));
    // Changed in memory only. The file still says 0 below, which proves that the second, refused
    // TryAddMob wrote nothing.
    save->LevelUnlocked = 3;
    EXPECT_FALSE(save->TryAddMob(*slime));

    // The whole text is compared, so renaming or reordering a saved field fails here.
    EXPECT_EQ(Files::Read(playerFile),
              R"({"_version":0,"saveConfig":{"directoryMode":0,"directory":"","fileName":"player","fileExtension":)"
              R"("save"},"LevelToLoad":0,"TutorialCompleted":false,"LevelUnlocked":0,"mobs":["Slime"]})");
}

TEST_F(GameSaves, TheUserFileComesBackByteForByteThoughThePlayerFileIsDamaged)
{
    const std::string text =
        R"({"_version":2,"saveConfig":{"directoryMode":0,"directory":"","fileName":"user","fileExtension":"save"},)"
        R"("SessionCount":41,"LastTimePlayed":{"sDate":"03/04/2025 18:30:00"},)"
        R"("GameOptions":{"IsSoundMuted":true,"IsMusicMuted":false,"HapticsEnabled":false}})";
    Files::Write(userFile, text);
    // Cut off inside the mobs array, so the text is no valid JSON.
    Files::Write(playerFile, R"({"LevelUnlocked":4,"mobs":[)");

    ExpectLog("[Save] Error, fail to load file at " + playerFile.string());
    SaveMaster::LoadAll();
    // With the old file gone, the comparison below can be met only by a fresh write from the
    // loaded values.
    std::filesystem::remove(userFile);
    SaveMaster::GetSave<UserSave>()->Save();

    EXPECT_EQ(Files::Read(userFile), text);
    // The 4 that stood before the break is not taken over: a damaged file leaves the defaults, and
    // does not keep the user file from loading.
    EXPECT_EQ(SaveMaster::GetSave<PlayerSave>()->LevelUnlocked, 0);
}

TEST_F(GameSaves, ASaveIsFoundByItsExactClassOnly)
{
    ExpectLog("Missing save ConfiguredSaveData");
    ExpectLog("SaveMaster.asset.json lists no ConfiguredSaveData in its _saves");
    EXPECT_FALSE(SaveMaster::GetSave<PlinkardTools::Core::Save::ConfiguredSaveData>());
    // The second message is recorded as the application's failure as well as logged.
    EXPECT_EQ(Application::Failure(), "SaveMaster.asset.json lists no ConfiguredSaveData in its _saves");
}

TEST_F(GameSaves, AnOptionIsAppliedAndWrittenAtOnce)
{
    using namespace PlinkardTools::AudioManager;
    // One channel for each tag, so that the mute states can be told apart below.
    for (const AudioChannelTags tag : {AudioChannelTags::Voice, AudioChannelTags::Music}) {
        AudioLibrary::ChannelItem item;
        item.Tag = tag;
        AudioManager::CreateChannel(item);
    }
    const auto speech = AudioManager::GetChannelsByTag(AudioChannelTags::Voice).at(0);
    const auto score = AudioManager::GetChannelsByTag(AudioChannelTags::Music).at(0);
    SaveMaster::LoadAll();

    // A toggle returns the new state: sound goes to true here and back to false further down. The
    // Voice channel follows the sound option, the Music channel only its own.
    EXPECT_TRUE(GameOptionsService::ToggleSound());
    EXPECT_TRUE(speech->IsMuted());
    EXPECT_FALSE(score->IsMuted());
    EXPECT_TRUE(GameOptionsService::ToggleMusic());
    EXPECT_FALSE(GameOptionsService::ToggleSound());
    EXPECT_FALSE(speech->IsMuted());
    EXPECT_TRUE(score->IsMuted());
    EXPECT_FALSE(GameOptionsService::ToggleHaptics());
    EXPECT_FALSE(PlinkardTools::Core::Helpers::Haptics::UseHaptics);

    // No Save is called here, so the toggles have to write by themselves. Only the end is
    // compared, as the fields before the options include the time last played.
    EXPECT_THAT(Files::Read(userFile),
                testing::EndsWith(R"({"IsSoundMuted":false,"IsMusicMuted":true,"HapticsEnabled":false}})"));
}

TEST_F(GameSaves, TheTrackerFollowsThePlayerAndByDefaultWritesNothing)
{
    SaveMaster::LoadAll();
    const auto tracker = Spawn<UserTracker>();
    std::vector<bool> changes;
    tracker->OnUserActivityChange.Add(&Owner::Process(), [&](bool isActive) { changes.push_back(isActive); });

    FrameLoop::SetPaused(true);
    EXPECT_EQ(tracker->ActivityDuration(), 0);
    FrameLoop::SetPaused(false);
    EXPECT_EQ(tracker->InactivityDuration(), 0);
    FrameLoop::SetFocused(false);
    FrameLoop::Shutdown();

    // Pausing reports false, resuming true, losing the focus false. Shutdown adds no fourth entry,
    // since the user already counts as inactive.
    EXPECT_THAT(changes, testing::ElementsAre(false, true, false));
    EXPECT_FALSE(Files::Exists(userFile));
}

TEST_F(GameSaves, ASavingTrackerWritesOnPauseAndQuitButNeverBeforeTheFileWasRead)
{
    SpawnSavingTracker();
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(false);
    // Before LoadAll the save holds mere defaults, and writing them could replace a file that had
    // not been read yet.
    EXPECT_FALSE(Files::Exists(userFile));

    SaveMaster::LoadAll();
    const auto save = SaveMaster::GetSave<UserSave>();
    // An old date makes the stamp set by the pause recognisable.
    save->LastTimePlayed.Set(DateTime(2001, 1, 1));
    FrameLoop::SetPaused(true);
    EXPECT_GT(save->LastTimePlayed.Get().Year(), 2001);
    // Returns true only if the file existed, so this checks the write on pause and also clears the
    // way for the check of the write on quitting.
    EXPECT_TRUE(std::filesystem::remove(userFile));

    FrameLoop::Shutdown();
    EXPECT_TRUE(Files::Exists(userFile));
}

} // namespace
