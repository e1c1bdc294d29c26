#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Services/AnalyticsFile.h"
#include "Engine/Services/RemoteValuesFile.h"
#include "support/Test.h"

using namespace testing;

TEST(AnalyticsFile, AppendsEachEventAsALineOfJsonInTheDataFolder)
{
    // The quotes in the name test the escaping; kind and value are left out and must appear as
    // "design" and 0.0.
    AnalyticsBackend::Current().Send({"step \"end\"", {{"time", 0.1f}, {"index", 3}, {"outcome", "won"}}});
    // JSON has no infinity, so this field is expected as null.
    AnalyticsBackend::Current().Send({"0004", {{"time", Math::Infinity}}, 2.5f, AnalyticsEvent::Kind::LevelFail});

    const std::string text = Files::Read(Application::PersistentDataPath() / "analytics.jsonl");
    EXPECT_THAT(text, ContainsRegex(R"(^\{"time":"[0-9-]{10}T[0-9:]{8}Z",)"));
    EXPECT_THAT(text, HasSubstr(R"("kind":"design","name":"step \"end\"","value":0.0,)"
                                R"("fields":{"time":0.1,"index":3,"outcome":"won"}})"
                                "\n{"));
    EXPECT_THAT(text, EndsWith(R"("kind":"levelFail","name":"0004","value":2.5,"fields":{"time":null}})"
                               "\n"));
}

TEST(AnalyticsFile, StaysUnderItsCapAcrossRunsByDroppingTheOldestLines)
{
    const auto path = ScratchFolder() / "events";
    // Each run opens the same file anew, so the cap must also count the lines that earlier runs
    // left.
    for (int run = 0; run < 4; ++run) {
        AnalyticsFile file(path, 1000);
        for (int i = 0; i < 7; ++i) {
            file.Send({fmt::format("event {}.{}", run, i)});
            ASSERT_LE(std::filesystem::file_size(path), 1000u);
        }
    }
    // The file must begin with a whole line, not the rest of one cut in two; the first run is gone
    // and the newest events remain.
    EXPECT_THAT(Files::Read(path), AllOf(StartsWith("{\"time\""), Not(HasSubstr("event 0.")), HasSubstr("event 3.2"),
                                         HasSubstr("event 3.6")));
}

TEST(AnalyticsFile, DropsALineThatACrashCutShort)
{
    const auto path = ScratchFolder() / "events";
    // One whole line and one without its end; the first must survive and the next event must
    // follow it directly.
    Files::Write(path, "{}\n{\"torn");
    ExpectLog("unfinished last line", LogType::Warning);
    AnalyticsFile(path).Send({"next"});
    EXPECT_THAT(Files::Read(path), StartsWith("{}\n{\"time\""));
}

TEST(AnalyticsFile, LogsAnUnwritableFileOnceAndRecovers)
{
    const auto path = ScratchFolder() / "events";
    // A folder in the file's place makes every write fail until it is removed.
    std::filesystem::create_directory(path);
    AnalyticsFile file(path);
    file.Send({"lost"});
    file.Send({"lost"});
    EXPECT_THAT(LoggedEntries(), SizeIs(1));

    std::filesystem::remove(path);
    file.Send({"kept"});
    EXPECT_THAT(Files::Read(path), HasSubstr("kept"));
}

TEST(RemoteValuesFile, DeliversOnceThereIsAFile)
{
    RemoteValues& remote = RemoteValues::Current();
    EXPECT_FALSE(remote.IsReady());
    // A missing file is a normal state, so it is not logged.
    EXPECT_THAT(LoggedEntries(), IsEmpty());

    int updates = 0;
    RemoteValues::Updated.Add(&Owner::Process(), [&] { ++updates; });
    Files::Write(Application::PersistentDataPath() / "remote-values.json",
                 R"({"values": {"Every": 45, "Title": "Hi"}, "abTestId": "ads", "abVariantId": "B"})");
    remote.Fetch();

    EXPECT_TRUE(remote.IsReady());
    EXPECT_EQ(updates, 1);
    // The file holds the number 45, which is read back as text.
    EXPECT_EQ(remote.GetString("Every"), "45");
    EXPECT_EQ(remote.GetString("Title"), "Hi");
    EXPECT_EQ(remote.GetString("Other", "30"), "30");
    EXPECT_EQ(remote.AbTestId() + remote.AbVariantId(), "adsB");
}

TEST(RemoteValuesFile, LogsADamagedFileOnceAndKeepsWhatItHad)
{
    const auto path = ScratchFolder() / "values";
    Files::Write(path, R"({"values": {"Every": 45}})");
    RemoteValuesFile remote(path);
    remote.Fetch();

    // Covers text cut short, wrong types at several levels, and 100,000 open brackets, which could
    // exhaust the stack of a parser that recurses.
    for (const std::string& damaged : std::vector<std::string>{"", "{\"values\": {", "[]", R"({"values": 3})",
                                                               R"({"abTestId": 3})", std::string(100'000, '[')}) {
        Files::Write(path, damaged);
        remote.Fetch();
        EXPECT_EQ(remote.GetString("Every"), "45") << damaged;
    }
    // All the damaged versions together give one entry, not one each.
    EXPECT_THAT(LoggedEntries(), SizeIs(1));
}
