/*
 * Feeds remote values through a file and checks how they reach static fields, preferences,
 * analytics and waiting callers. Tuning marks four fields and one callback, which records the
 * value of its int whenever an update is reported. A test that needs values at start publishes
 * them before it starts the master; later ones take effect with the next fetch.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/Preferences.h"
#include "Engine/Services/RemoteValues.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigAttribute.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigHandler.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigMaster.h"
#include "support/Test.h"

using namespace PlinkardTools::RemoteConfigs;

namespace {

struct Tuning {
    static void Describe(TypeBuilder<Tuning>& type)
    {
        type.StaticField("every", &every).With(RemoteConfigAttribute{"Every"});
        type.StaticField("rate", &rate).With(RemoteConfigAttribute{"Rate"});
        type.StaticField("isOn", &isOn).With(RemoteConfigAttribute{"On"});
        type.StaticField("title", &title).With(RemoteConfigAttribute{"Title"});
        type.Method("Notice", &Notice).With(OnRemoteConfigsUpdatedAttribute{});
    }

    static void Notice() { noticed.push_back(every); }

    static inline int every = 30;
    static inline float rate = 1.0f / 3;
    static inline bool isOn = false;
    static inline std::string title = "Plain";
    static inline std::vector<int> noticed;
};

REGISTER_TYPE(Tuning);

void Publish(std::string_view values)
{
    // Doubled braces come out of the format as single ones. Even Publish("{}") writes a complete
    // file with the test and variant ids, just without values.
    Files::Write(Application::PersistentDataPath() / "remote-values.json",
                 fmt::format(R"({{"values": {}, "abTestId": "ads", "abVariantId": "B"}})", values));
}

Ref<RemoteConfigMaster> StartMaster()
{
    Spawn(R"({"components": {"RemoteConfigMaster": {"initializeAtStart": true}}})");
    // The master initialises itself at start, so frames have to run before its effects can be
    // checked.
    RunFrames();
    return RemoteConfigMaster::Instance();
}

} // namespace

TEST(RemoteConfig, StartsFromTheLastKnownValuesAndWritesNoOthers)
{
    Preferences::SetString("Every", "45");
    ExpectLog("[RemoteConfig] Set last known value to Every at 45 ", LogType::Log);
    StartMaster();
    EXPECT_EQ(Tuning::every, 45);
    // A default that was never fetched is not written back to the preferences.
    EXPECT_FALSE(Preferences::HasKey("Rate"));
    // Restoring a stored value does not count as an update, so the callback stays silent.
    EXPECT_THAT(Tuning::noticed, testing::IsEmpty());
}

TEST(RemoteConfig, EachUpdateIsAppliedKeptAndReported)
{
    Publish(R"({"Every": 45, "On": true, "Title": "Spooky"})");
    const auto master = StartMaster();
    EXPECT_TRUE(Tuning::isOn);
    EXPECT_EQ(Tuning::title, "Spooky");
    EXPECT_EQ(Tuning::rate, 1.0f / 3);

    // Initialising a second time must not add a second listener: the fetch below is reported once.
    master->Initialize();
    Tuning::noticed.clear();
    // "often" is no integer, so the field keeps 45 while the preferences store the raw text. The
    // comma in "1,000.5" is read as a thousands separator, giving 1000.5.
    Publish(R"({"Every": "often", "Rate": "1,000.5"})");
    RemoteValues::Current().Fetch();
    EXPECT_THAT(Tuning::noticed, testing::ElementsAre(45));
    EXPECT_EQ(Tuning::rate, 1000.5f);
    EXPECT_EQ(Preferences::GetString("Every"), "often");
    EXPECT_THAT(Files::Read(Application::PersistentDataPath() / "analytics.jsonl"),
                testing::ContainsRegex("RemoteConfig:RemoteConfigs:Every:often.*RemoteConfig:ABTesting:ads:B"));
}

TEST(RemoteConfig, ThoseWhoWaitGoOnOnceWhenValuesComeAndTheHandlerGivesUpAfterThreeSeconds)
{
    const auto master = StartMaster();
    int calls = 0;
    master->WhenRemoteConfigFetched([&] { ++calls; });
    int ends = 0;
    const auto handler = std::make_shared<RemoteConfigHandler>();
    handler->Ended = [&](auto&, bool) { ++ends; };

    ExpectLog("Fail to get remote config, waiting 3.");
    handler->Execute();
    RunSeconds(2.9f);
    // Giving up takes 3 seconds: nothing has ended at 2.9, and the handler has ended once by 3.2.
    EXPECT_EQ(ends, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(ends, 1);

    ExpectLog("Remote config fetched with success in 0.1s", LogType::Log);
    handler->Execute();
    Publish("{}");
    RemoteValues::Current().Fetch();
    // The second fetch must not call the waiting function again, so calls stays at 1.
    RemoteValues::Current().Fetch();
    RunSeconds(0.2f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(calls, 1);

    ExpectLog("Remote config fetched with success in 0.0s", LogType::Log);
    // Values are already there, so both the handler and the new caller finish inside the call,
    // without a frame being run.
    handler->Execute();
    master->WhenRemoteConfigFetched([&] { ++calls; });
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(calls, 2);
}
