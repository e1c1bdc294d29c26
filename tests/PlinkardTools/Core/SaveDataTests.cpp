/*
 * Checks that a save survives the trip through its file and that trouble with the file is handled
 * by its kind. The fixture gives each test a new save object and the path that its default
 * configuration leads to; a test saves there or puts its own text there, then compares both the
 * object and the files left in the folder. Content that cannot be used as a save resets the object
 * and is kept in a side file, whereas a file that cannot be read at all stops later saves from
 * writing. Expected log lines are announced before the call that writes them.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/Preferences.h"
#include "PlinkardTools/Core/Save/ScriptableSaveData.h"
#include "PlinkardTools/Core/Save/SerializationManager.h"
#include "PlinkardTools/Core/Save/SerializedDate.h"
#include "support/Test.h"

#include <cerrno>
#include <set>

using namespace PlinkardTools::Core::Save;
namespace fs = std::filesystem;

namespace {

class SaveDataTest : public testing::Test {
protected:
    Ref<ScriptableSaveData> save = SaveData::Create<ScriptableSaveData>();
    // The default configuration leads here. A test that changes the directory has to change this
    // path along with it.
    fs::path path = Application::PersistentDataPath() / "mySave.save";
};

TEST_F(SaveDataTest, WritesItsLatestStateIntoANewFolderAndDeletesIt)
{
    save->saveConfig.directory = "Saves";
    path = Application::PersistentDataPath() / "Saves/mySave.save";
    // The longer number is saved first, so bytes left over from the older, longer text would show
    // in the comparison below.
    for (const int level : {123456, 7}) {
        save->currentLevel = level;
        save->Save();
    }
    // The exact text also pins the order of the fields and the absence of spaces.
    EXPECT_EQ(Files::Read(path), R"({"_version":0,"saveConfig":{"directoryMode":0,"directory":"Saves",)"
                                 R"("fileName":"mySave","fileExtension":"save"},"currentLevel":7})");

    save->Delete();
    // The folder itself stays, but neither the save nor a side file may outlive Delete().
    EXPECT_TRUE(fs::is_empty(path.parent_path()));
    // A missing file makes Load() return false and also resets the level, here from 7 to 0.
    EXPECT_FALSE(save->Load());
    EXPECT_EQ(save->currentLevel, 0);
}

TEST_F(SaveDataTest, KeepsWhatTheFileLacksAndCannotBeRedirectedByIt)
{
    const fs::path elsewhere = ScratchFolder() / "elsewhere";
    // The text has an unknown key, names another directory and lacks currentLevel. Load() accepts
    // it, but the Save() after it must still write to path, so the configuration in the file is
    // not adopted.
    Files::Write(path, R"({"extra":1,"saveConfig":{"directoryMode":1,"directory":")" + elsewhere.string() + "\"}}");
    save->currentLevel = 4;

    EXPECT_TRUE(save->Load());
    save->Save();

    // The 4 was set before loading and is absent from the file, so it shows that a missing field
    // keeps its value.
    EXPECT_THAT(Files::Read(path), testing::EndsWith(R"("currentLevel":4})"));
    EXPECT_FALSE(fs::exists(elsewhere));
}

TEST_F(SaveDataTest, ADamagedFileLoadsAsDefaultsAndIsKeptAside)
{
    // Each text fails in its own way: empty, cut short, no JSON, JSON whose root is no object, a
    // number beyond the range of a double, and nesting deep enough to exhaust the stack of a
    // parser that recurses without a limit.
    const std::vector<std::string> damaged = {
        "",
        R"({"_version":0,"currentLev)",
        "not JSON",
        "[3]",
        R"("three")",
        R"({"currentLevel":1e999})",
        R"({"extra":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
    };
    const auto loadsAsDefaults = [&] {
        // 9 is not the default, so the 0 after loading proves a reset and not merely an untouched
        // field.
        save->currentLevel = 9;
        ExpectLog("[Save] Error, fail to load file at " + path.string());
        EXPECT_FALSE(save->Load());
        EXPECT_EQ(save->currentLevel, 0);
        // Setting the damaged file aside must leave the path usable, so a save and a load have to
        // work again straight away.
        save->Save();
        EXPECT_TRUE(save->Load());
    };

    int number = 0;
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 50));
        Files::Write(path, text);
        loadsAsDefaults();
        // Earlier side files are not overwritten: the first is mySave.save.damaged, the second
        // mySave.save.2.damaged, the third mySave.save.3.damaged.
        const std::string aside = ++number == 1 ? ".damaged" : fmt::format(".{}.damaged", number);
        EXPECT_EQ(Files::Read(path.string() + aside), text);
    }
}

TEST_F(SaveDataTest, AWholeNumberInAnySpellingIsReadAndAValueOfTheWrongKindCostsItselfAndACopyOfTheFile)
{
    constexpr int Highest = std::numeric_limits<int>::max();
    struct Case {
        std::string text;
        int level;
        int version;
        bool isCopied;
    };
    // A whole number counts however it is spelled: 30E-1 is 3 and 1e1 is 10. One that is too large
    // becomes the highest int, as with 2147483648, which is one above it, and -1e308 as a version
    // gives 0. A value of the wrong kind, 2.5 and null included, leaves its field as it was, so
    // the level stays 9 and the version 0, while the other field is still read.
    for (const auto& [text, level, version, isCopied] : {
             Case{R"({"currentLevel":3.0,"_version":1e1})", 3, 10, false},
             Case{R"({"currentLevel":30E-1,"_version":1.000})", 3, 1, false},
             Case{R"({"currentLevel":99999999999999999999999,"_version":2147483648})", Highest, Highest, false},
             Case{R"({"currentLevel":1e308,"_version":-1e308})", Highest, 0, false},
             Case{R"({"currentLevel":"three","_version":2})", 9, 2, true},
             Case{R"({"currentLevel":[3],"_version":true})", 9, 0, true},
             Case{R"({"currentLevel":3,"_version":{}})", 3, 0, true},
             Case{R"({"currentLevel":2.5,"_version":null})", 9, 0, true},
         }) {
        SCOPED_TRACE(text);
        Files::Write(path, text);
        // A new object for each case keeps the version of the case before from showing up; the
        // shared configuration leads it to the same path.
        const auto fresh = SaveData::Create<ScriptableSaveData>(save->saveConfig);
        fresh->currentLevel = 9;
        // A wrong value costs one field and not the whole file, so loading still counts as a
        // success.
        EXPECT_TRUE(fresh->Load());
        EXPECT_EQ(fresh->currentLevel, level);
        // A copy, never the file moved: it is there until a save writes it over.
        EXPECT_EQ(Files::Read(path), text);
        EXPECT_EQ(fs::exists(path.string() + ".damaged"), isCopied);
        if (isCopied) {
            EXPECT_EQ(Files::Read(path.string() + ".damaged"), text);
        }
        fresh->Save();
        // The version is checked through the text that Save() writes. The comma in the pattern
        // keeps an expected 1 from matching a 10.
        EXPECT_THAT(Files::Read(path), testing::HasSubstr(fmt::format(R"("_version":{},)", version)));
        // A copy left here would make the next case look as if it had been copied too.
        fs::remove(path.string() + ".damaged");
    }
}

TEST_F(SaveDataTest, OnceAFileCouldNotBeReadADamagedOneIsNeitherSetAsideNorDeleted)
{
    Files::Write(path, "not JSON");
    const fs::path other = Application::PersistentDataPath() / "other.save";
    ExpectLog("Cannot read " + other.string() + ": Permission denied");
    // A failed read of an unrelated file is enough: from here on the damaged save is neither moved
    // nor deleted, although Load() still resets the object.
    Application::FailToRead(UnreadableFile(other, EACCES));

    ExpectLog("[Save] Error, fail to load file at " + path.string());
    EXPECT_FALSE(save->Load());
    EXPECT_EQ(save->currentLevel, 0);
    save->Delete();

    // Comparing the whole folder shows both that the save is still there and that no side file has
    // joined it.
    EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(path.parent_path()), {}), std::set<fs::path>{path});
    EXPECT_EQ(Files::Read(path), "not JSON");
}

/// Ways for a save to be there and yet unreadable.
struct Unreadable {
    const char* name;
    // Turns the good save at this path into an unreadable one.
    void (*spoil)(const fs::path& save);
    // Stands after the path both in the log line and in the recorded failure.
    const char* reason;
};

class UnreadableSave : public SaveDataTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSave, IsNeitherDamagedNorWrittenAndFailsTheProgram)
{
    const auto [name, spoil, reason] = GetParam();
    save->currentLevel = 5;
    save->Save();
    spoil(path);
    // Taken after the spoiling, so the comparison below reveals a Save() that replaced the folder
    // or reset the permissions.
    const auto status = fs::status(path);

    ExpectLog("Cannot read " + path.string() + ": " + reason);
    save->currentLevel = 9;
    EXPECT_FALSE(save->Load());
    EXPECT_FALSE(save->IsLoaded());
    EXPECT_THAT(Application::Failure(), testing::StartsWith(fmt::format("Cannot read {}: {}", path.string(), reason)));
    EXPECT_FALSE(Application::MayWritePersistentData());

    // Writing now would put the 9 over a file that may still hold a good 5.
    save->Save();
    EXPECT_EQ(fs::status(path).type(), status.type());
    EXPECT_EQ(fs::status(path).permissions(), status.permissions());
    EXPECT_EQ(std::set<fs::path>(fs::directory_iterator(path.parent_path()), {}), std::set<fs::path>{path});
}

INSTANTIATE_TEST_SUITE_P(, UnreadableSave,
                         testing::Values(Unreadable{"FolderInItsPlace",
                                                    [](const fs::path& save) {
                                                        fs::remove(save);
                                                        // With something inside it, the folder cannot be
                                                        // taken away by a plain fs::remove, which deletes
                                                        // only empty ones.
                                                        fs::create_directories(save / "inner");
                                                    },
                                                    "Not a file"},
                                         Unreadable{"NoRightToIt",
                                                    [](const fs::path& save) {
                                                        fs::permissions(save, fs::perms::none);
                                                        // Root may read a file whatever its permission bits
                                                        // say, so the case would not fail for a test run as
                                                        // root.
                                                        GiveUpRootsPowers();
                                                    },
                                                    "Permission denied"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveDataTest, InAFolderThatMayNotBeSearchedASaveIsUnreadableNotMissing)
{
    save->currentLevel = 5;
    save->Save();
    const std::string saved = Files::Read(path);
    const fs::path folder = path.parent_path();
    // Without the execute right a folder can be listed, but looking up a file in it is denied.
    // That denial must not pass for absence, or a later save could replace a file that is still
    // there.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_write);
    GiveUpRootsPowers();

    ExpectLog("Cannot read " + path.string() + ": Permission denied");
    ExpectLog("Cannot read " + (folder / "preferences.json").string() + ": Permission denied");
    EXPECT_FALSE(save->Load());
    EXPECT_FALSE(save->IsLoaded());
    // The preferences lie in the same folder, so they cannot be read either and the given fallback
    // is returned.
    EXPECT_EQ(Preferences::GetString("Key", "none"), "none");
    // Two reads have failed by now, and the recorded failure is the one that came first.
    EXPECT_THAT(Application::Failure(), testing::StartsWith("Cannot read " + path.string()));

    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(Files::Read(path), saved);
}

TEST_F(SaveDataTest, AFailedWriteIsLoggedAndKeepsTheOldFile)
{
    save->currentLevel = 1;
    save->Save();

    ExpectLog("[Save] Cannot write " + path.string());
    save->currentLevel = 2;
    {
        // Writes fail until this block ends, so the Load() below works under normal conditions and
        // must find the older save whole.
        const FullDisk full;
        save->Save();
    }

    EXPECT_TRUE(save->Load());
    EXPECT_EQ(save->currentLevel, 1);
}

TEST_F(SaveDataTest, ReadsIntoNewObjectsFromEitherFormat)
{
    save->currentLevel = 5;
    ASSERT_TRUE(SerializationManager::SaveToJson(*save, path));
    EXPECT_EQ(SerializationManager::LoadFromJson<ScriptableSaveData>(path)->currentLevel, 5);

    ASSERT_TRUE(SerializationManager::SaveToBinary(FileConfiguration("/a/b.c"), path));
    EXPECT_EQ(SerializationManager::LoadFromBinary<FileConfiguration>(path).value().GetFilePath(), "/a/b.c");

    constexpr char ListOfOne = '\x91';
    // Each byte opens a list inside the one before, so the nesting is 200,000 deep and never
    // reaches a value. Loading has to report this and return nothing.
    Files::Write(path, std::string(200'000, ListOfOne));
    ExpectLog("[Save] Error, fail to load file at");
    EXPECT_FALSE(SerializationManager::LoadFromBinary<FileConfiguration>(path));

    fs::remove(path);
    EXPECT_FALSE(SerializationManager::LoadFromJson<ScriptableSaveData>(path));
    // Both loaders return nothing for a missing file; this line is announced here because it
    // belongs to the binary one.
    ExpectLog("[Save] Error, can not load from path " + path.string());
    EXPECT_FALSE(SerializationManager::LoadFromBinary<ScriptableSaveData>(path));
}

TEST_F(SaveDataTest, IncrementNumbersTheFileNameOnlyAndIgnoreWritesNothing)
{
    using Mode = SerializationManager::ExistingFileResolveMode;
    // The folder ends in a number too, which must not be taken for the counter of the file.
    const fs::path folder = ScratchFolder() / "slot_0042";
    // The first save finds no file and keeps the plain name; the next two become my_game_0001 and
    // my_game_0002.
    for (int i = 0; i < 3; ++i)
        SerializationManager::SaveToJson(*save, folder / "my_game.save", Mode::Increment);
    ExpectLog("[Save] Error, can not solve conflict with file path name");
    EXPECT_FALSE(SerializationManager::SaveToJson(*save, folder / "other.save", Mode::Ignore));

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("my_game.save", "my_game_0001.save", "my_game_0002.save"));
}

TEST_F(SaveDataTest, TheNextIterationIsTheFirstWithNoFile)
{
    EXPECT_EQ(FileConfiguration::CreateIterationFrom({}).GetFilePath(), path);
    save->Save();
    SaveData::Create<ScriptableSaveData>("mySave_0002")->Save();
    // mySave_0001 does not exist either, yet it is not offered: with mySave and mySave_0002 taken,
    // the answer is mySave_0003.
    EXPECT_EQ(FileConfiguration::CreateIterationFrom({}).fileName, "mySave_0003");
    // 12 is free, so it is used as given and padded to four digits.
    EXPECT_EQ(FileConfiguration::CreateIterationFrom({}, 12).fileName, "mySave_0012");
}

TEST(SerializedDate, GivesItsDateBackOrThePresentWhenItDoesNotParse)
{
    SerializedDate date;
    // 29 February exists only in leap years, and the one-digit parts would expose padding that is
    // lost on the way.
    date.Set(DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_TRUE(date.IsValid());
    EXPECT_EQ(date.Get(), DateTime(2024, 2, 29, 23, 5, 9));

    Json::Overwrite(date, R"({"sDate":"yesterday"})");
    EXPECT_FALSE(date.IsValid());
    ExpectLog("cant parse yesterday");
    // The fallback is the current time, which cannot be known exactly, so a moment taken just
    // before serves as the lower bound.
    const DateTime before = DateTime::Now();
    EXPECT_GE(date.Get(), before);
}

} // namespace
