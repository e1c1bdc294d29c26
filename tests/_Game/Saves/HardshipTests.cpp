/*
 * Puts the game through bad conditions around its saves: absurd values, a full or read-only disk,
 * unreadable files, and being killed in the middle of saving. The first two groups play a level
 * from hub to hub, to show that the game can still be won. The others compare the data folder
 * before and after, or reload it after each kill. Saves and permissions have to be set before the
 * game boots, because booting reads the files.
 */
#include "../support/TestGame.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/Vault/Vault.h"
#include "PlinkardTools/Vault/VaultSave.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rank/RankSave.h"
#include "_Game/Menus/EndMenu.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Menus/RankUpMenu.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace Menus;

// The constructor puts a short first level and a veteran's save in place before any test boots.
// Tests write their own files over these where they need other values.
class Hardship : public TestGame {
protected:
    Hardship()
    {
        SetFirstLevel({{"Walker"}});
        WriteVeteranSave();
    }

    /// From the hub and back to it.
    static void WinALevel()
    {
        Tap(ButtonOf(*HubMenu::Instance(), "Start"));
        WaitForScene();
        FightUntil([] { return !Level::OnGoing(); });
        Tap(ButtonOf(*EndMenu::Instance(), "Collect"));
        // Whether the rank-up menu follows depends on the saved rank and experience. When it is
        // up, it needs its own tap before the hub comes back.
        if (RankUpMenu::Instance()->IsShownOrAlmost())
            Tap(ButtonOf(*RankUpMenu::Instance(), "Collect"));
        WaitForScene();
        EXPECT_TRUE(HubMenu::Instance()->IsShownOrAlmost());
    }
};

// The values are kept as JSON source text, since null, 1e300 or a twenty-digit number would not
// fit an int or a float.
struct Absurdity {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    /// What stands for every whole number in the saves, and for every real one.
    const char* whole;
    const char* real;
    /// Whether they are values of the wrong kind, which each file is copied aside for.
    bool isCopied = false;
};

class AbsurdSaves : public Hardship, public testing::WithParamInterface<Absurdity> {};

TEST_P(AbsurdSaves, LeaveAGameThatCanBeWon)
{
    const auto [name, whole, real, isCopied] = GetParam();
    // In these patterns {0} is the whole number, {1} the real one, and doubled braces are literal.
    // For "Negative" the rank file reads {"Rank": -7, "Experience": -7.5}.
    const std::pair<std::string, std::string_view> saves[] = {
        {"player", R"({{"_version": {0}, "TutorialCompleted": true, "LevelToLoad": {0}, "LevelUnlocked": {0}}})"},
        {"rank", R"({{"Rank": {0}, "Experience": {1}}})"},
        {"user", R"({{"SessionCount": {0}, "LastTimePlayed": {{"sDate": "{0}/{0}/{0} {1}"}}}})"},
        {"analytics", R"({{"Attempts": {0}, "Playtime": {1}}})"},
        {"vault", R"({{"accounts": [{{"Id": "mainAccount", "Currencies": [{1}, {1}, {1}], "Found": [{0}]}}]}})"},
    };
    for (const auto& [file, pattern] : saves) {
        WriteSave(file, fmt::format(fmt::runtime(pattern), whole, real));
        if (isCopied)
            ExpectLog(file + ".save is kept as it was in " + file + ".save.damaged", LogType::Warning);
    }

    Boot();
    WinALevel();

    // Only lower bounds are checked, because the cases end with different values. A rank saved as
    // 0 or -7 has to come out as at least 1.
    EXPECT_GE(Progress().LevelUnlocked, 1);
    EXPECT_GE(RankMaster::Rank(), 1);
    EXPECT_GE(RankMaster::Experience(), 0);
    // Guards against a requirement that overflows when the saved rank is as high as 2147483647.
    EXPECT_TRUE(std::isfinite(RankMaster::GetExperienceRequire()));
    // A balance of -3.4e38 carried over from the save could not reach 5 by one win, so negative
    // amounts must be dropped on loading.
    EXPECT_GE(GameManager::GetAccount()->Get(Vault::HardCurrency()), 5);
    // Works both ways: the copy must exist for null and must not exist for the numeric cases.
    EXPECT_EQ(Files::Exists(Application::PersistentDataPath() / "rank.save.damaged"), isCopied);
}

// Numbers too large for their type still count as numbers, so "TooLarge" expects no copy. The
// empty prefix gives names such as AbsurdSaves.LeaveAGameThatCanBeWon/Zero.
INSTANTIATE_TEST_SUITE_P(, AbsurdSaves,
                         testing::Values(Absurdity{"Zero", "0", "1e-45"}, Absurdity{"Negative", "-7", "-7.5"},
                                         Absurdity{"Lowest", "-2147483648", "-3.4e38"},
                                         Absurdity{"Highest", "2147483647", "3.4e38"},
                                         Absurdity{"RichBeginner", "1", "3.4e38"},
                                         Absurdity{"TooLarge", "99999999999999999999", "1e300"},
                                         Absurdity{"Null", "null", "null", true}),
                         [](const auto& info) { return info.param.name; });

/// A game that has been played before, and whose every later write fails.
class BadDisk : public Hardship {
protected:
    // Plays one level on a disk that spoilDisk has made unwritable. Progress must go on in memory
    // while the files keep their old contents; reason is the system's error text expected in the
    // log.
    void PlayOn(const std::function<void()>& spoilDisk, const std::string& reason)
    {
        WriteSave("rank", R"({"Rank": 1, "Experience": 20})");
        WriteSave("user", R"({"SessionCount": 3})");
        WriteSave("vault", R"({"accounts": [{"Id": "mainAccount", "Currencies": [7, 7]}]})");
        const auto before = DataFiles();

        // The log may be going to a file as well.
        Log::SetPrinting(false);
        TolerateLog(reason);
        // Has to come after the saves and the snapshot, which need a working disk, and before
        // Boot, so that every write of the game meets the bad one.
        spoilDisk();
        Boot();
        WinALevel();

        EXPECT_EQ(Progress().LevelUnlocked, 1);
        EXPECT_EQ(RankMaster::Rank(), 2);
        // Shutting down before the comparison brings in the writes made on quitting.
        FrameLoop::Shutdown();
        EXPECT_EQ(DataFiles(), before);
        // Every save has to report its own failure, for example with a message ending in
        // "rank.save: File too large".
        for (const std::string save : {"player", "rank", "user", "vault"}) {
            EXPECT_THAT(LoggedEntries(), testing::Contains(testing::Field(
                                             &LogEntry::message, testing::EndsWith(save + ".save: " + reason))));
        }
    }

private:
    // Maps each path to its contents, so comparing two snapshots also reveals files that were
    // added or removed, such as a leftover temporary one.
    static std::map<fs::path, std::string> DataFiles()
    {
        std::map<fs::path, std::string> files;
        for (const fs::path& file : fs::directory_iterator(Application::PersistentDataPath()))
            files[file] = Files::Read(file);
        return files;
    }
};

TEST_F(BadDisk, WhenItIsFullTheGamePlaysOnSaysSoAndHarmsNoFile)
{
    // Declared outside the lambda so that the disk stays full until PlayOn has made its last
    // check.
    std::optional<FullDisk> full;
    PlayOn([&] { full.emplace(); }, "File too large");
}

TEST_F(BadDisk, WhenItIsReadOnlyTheGamePlaysOnSaysSoAndHarmsNoFile)
{
    const auto lock = [] {
        // Without the write permission the folder can still be listed and its files opened, but no
        // entry can be created, renamed or deleted. Root is not bound by such permissions, hence
        // the next call.
        fs::permissions(Application::PersistentDataPath(), fs::perms::owner_read | fs::perms::owner_exec);
        GiveUpRootsPowers();
    };

    PlayOn(lock, "Permission denied");
    // Lets the folder be written and emptied again after the test.
    fs::permissions(Application::PersistentDataPath(), fs::perms::owner_all);
}

/// A file of the data folder that its owner cannot read: restored from a backup as root, or written under sudo.
class UnreadableFiles : public Hardship, public testing::WithParamInterface<const char*> {
protected:
    /// Each file's bytes, or its size and permissions where it cannot be read.
    static std::map<std::string, std::string> DataFiles()
    {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& file : fs::directory_iterator(Application::PersistentDataPath())) {
            // Size and mode can be had without the right to read the file, so an unreadable file
            // that was replaced or had its permissions changed still shows up as a difference.
            try {
                files[file.path().filename()] = Files::Read(file);
            } catch (const UnreadableFile&) {
                files[file.path().filename()] =
                    fmt::format("{} bytes, mode {:o}", file.file_size(), static_cast<int>(file.status().permissions()));
            }
        }
        return files;
    }
};

TEST_P(UnreadableFiles, EndTheGameBeforeItChangesAnyFile)
{
    constexpr float MaxSeconds = 5;
    WriteSave("rank", R"({"Rank": 2, "Experience": 850})");
    WriteSave("user", R"({"SessionCount": 3})");
    WriteSave("vault", R"({"accounts": [{"Id": "mainAccount", "Currencies": [700, 7]}]})");
    Files::Write(Application::PersistentDataPath() / "preferences.json", R"({"AppVersion": "0.0.1"})");
    const fs::path unreadable = Application::PersistentDataPath() / GetParam();
    fs::permissions(unreadable, fs::perms::none);
    GiveUpRootsPowers();
    // Taken after the powers are given up, so that the unreadable file is described in the same
    // way in both snapshots.
    const auto before = DataFiles();

    ExpectLog(fmt::format("Cannot read {}: Permission denied", unreadable.string()));
    // The failure may already stop Start, or come in a later frame, so frames are run only if
    // Start succeeded.
    if (FrameLoop::Start(0))
        RunUntil(&Application::IsQuitRequested, MaxSeconds);
    FrameLoop::Shutdown();

    EXPECT_THAT(Application::Failure(), testing::StartsWith("Cannot read " + unreadable.string()));
    EXPECT_EQ(DataFiles(), before);
}

// Uses the stem, "player" for "player.save", as a dot is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(, UnreadableFiles,
                         testing::Values("player.save", "user.save", "vault.save", "preferences.json"),
                         [](const auto& info) { return fs::path(info.param).stem().string(); });

TEST_F(Hardship, AGameKilledWhileItSavesLeavesEachFileOldOrNew)
{
    constexpr int Kills = 200;
    Boot();
    const auto user = SaveMaster::GetSave<UserSave>();
    const auto rank = RankMaster::Save();
    const auto account = GameManager::GetAccount();

    // Each round of saves writes its number into every file.
    const auto saveRound = [&](int round) {
        Progress().LevelUnlocked = user->SessionCount = round;
        // Floats hold whole numbers exactly up to 16777216, far above the rounds reached here, so
        // the casts back to int lose nothing.
        rank->Experience = account->Currencies.at(0) = static_cast<float>(round);
        Progress().Save();
        user->Save();
        rank->Save();
        Vault::Save();
    };
    // Creates the entry that at(0) needs. Round 0 then puts all four files on disk before the
    // first kill.
    account->Currencies = {0};
    saveRound(0);

    // Shared memory is needed because fork gives the child its own copy of ordinary memory; the
    // parent would then wait forever for a counter that never moved.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic<int>& finishedRound = *new (shared) std::atomic<int>(0);

    for (int kills = 0; kills < Kills; ++kills) {
        const int start = finishedRound;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // Only the child, for which fork returned 0, enters this loop, and it stays there until it
        // is killed. The counter rises after a round is complete, not before.
        for (; game == 0; ++finishedRound)
            saveRound(finishedRound + 1);

        // Lets the child finish at least one round, so that the kill falls into a later one.
        while (finishedRound == start)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        // A random delay of up to 5 ms spreads the kills over different moments of saving.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 5000)));
        kill(game, SIGKILL);
        // Once this returns the child is gone, so nothing can still be writing while the files are
        // read.
        waitpid(game, nullptr, 0);

        ASSERT_TRUE(Progress().Load() && user->Load() && rank->Load() && Vault::SaveData->Load());
        // If 12 rounds are finished, the kill came during round 13, so each file may hold 12 or
        // 13, and a mixture is fine. A kill between the last save and the increment leaves 13
        // everywhere, which passes too.
        const int old = finishedRound;
        ASSERT_THAT((std::array{Progress().LevelUnlocked, user->SessionCount, static_cast<int>(rank->Experience),
                                static_cast<int>(account->Get(0))}),
                    testing::Each(testing::AnyOf(old, old + 1)));
    }
}

} // namespace
