/*
 * Checks helpers around the running app: version updates, screen metrics, haptics, frame rate,
 * build settings, delayed actions and ids. The tests change the simulated screen, clock or focus
 * and then read what the helper reports. Several depend on exact numbers of frames, a default
 * frame being a sixtieth of a second.
 */
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Preferences.h"
#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/Core/BuildHelpers/BuildSetting.h"
#include "PlinkardTools/Core/Helpers/AppVersion.h"
#include "PlinkardTools/Core/Helpers/Delayer.h"
#include "PlinkardTools/Core/Helpers/Device.h"
#include "PlinkardTools/Core/Helpers/FPS.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "PlinkardTools/Core/Id.h"
#include "support/Test.h"

using namespace PlinkardTools::Core::Helpers;
using namespace PlinkardTools::Core::BuildHelpers;

namespace {

TEST(AppVersion, TellsEarlyAndLateAskersOfAnUpdateButNotOfARerun)
{
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& previous, const std::string&) { heard.push_back(previous); };
    AppVersion::WhenUpdated(listen);
    Spawn<AppVersion>();
    AppVersion::WhenUpdated(listen);
    // One listener came before the component and one after, and both are told. With no version
    // stored yet, the previous one reads 0.0.0.
    EXPECT_THAT(heard, testing::ElementsAre("0.0.0", "0.0.0"));
    EXPECT_EQ(Preferences::GetString("AppVersion"), Application::Version());

    // Acts as a rerun: the stored version now equals the current one, so nobody is told again.
    Spawn<AppVersion>();
    AppVersion::WhenUpdated(listen);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(Device, NoticesARotationOnceAndMeasuresTheDiagonalInInches)
{
    Spawn<Device>();
    int changes = 0;
    Device::OnRatioChanged.Add(&Owner::Process(), [&] { ++changes; });
    Screen::SetMetrics({.size = {1170, 540}, .nativeSize = {2340, 1080}, .dpi = 420});
    RunFrames(3);
    EXPECT_EQ(changes, 1);
    // The screen is rendered at half its native size, so 420 dots per inch become 210. The
    // diagonal of about 1289 pixels is then some 6.1 inches.
    EXPECT_FLOAT_EQ(Device::ResolutionDpi(), 210);
    EXPECT_TRUE(Device::IsPhone());

    Screen::SetMetrics({.size = {768, 1024}});
    EXPECT_TRUE(Device::IsTablet());
}

TEST(Haptics, KeepsPulsesApartUnlessForcedAndObeysTheSwitch)
{
    int pulses = 0;
    HapticFeedback::Played.Add(&Owner::Process(), [&] { ++pulses; });
    RunSeconds(1);
    EXPECT_TRUE(Haptics::PlayHaptic());
    RunFrames(4);
    EXPECT_FALSE(Haptics::PlayHaptic());
    EXPECT_TRUE(Haptics::PlayHaptic(HapticPreset::None, true));
    // Eight frames after the first pulse but only four after the forced one, which restarts the
    // wait as well.
    RunFrames(4);
    EXPECT_FALSE(Haptics::PlayHaptic());
    Haptics::UseHaptics = false;
    // The switch wins even over a forced pulse.
    EXPECT_FALSE(Haptics::PlayHaptic(HapticPreset::Success, true));
    EXPECT_EQ(pulses, 2);
}

TEST(FPS, CountsUnscaledFramesAndStartsOverWithFocus)
{
    Time::SetScale(0);
    EXPECT_EQ(FPS::GetFPS(), 60);
    // Lengths of 1/32 and 1/512 are exact in binary, so the seconds add up without rounding error.
    RunFrames(33, 1.0f / 32);
    EXPECT_EQ(FPS::GetFPSToTstring(), "32");
    RunFrames(1024, 1.0f / 512);
    // The true rate is 512, beyond what the text will show.
    EXPECT_EQ(FPS::GetFPSToTstring(), "299+");
    FrameLoop::SetFocused(false);
    FrameLoop::SetFocused(true);
    EXPECT_EQ(FPS::GetFPS(), 60);
}

TEST(BuildSetting, IsReadFromItsContent)
{
    WriteContent("BuildHelpersSetting.asset.json", R"({"type": "BuildSetting", "buildType": "UA"})");
    BuildSetting::OnBeforeSceneLoad();
    EXPECT_EQ(BuildSetting::Instance()->BuildType(), BuildTypes::UA);
}

TEST(Delayer, WaitsOnItsComponentAndEndsWithIt)
{
    Transform& host = SceneObject::Create("Host")->GetTransform();
    std::string order;
    // At a tenth of normal speed, the first 60 frames are one real second but only 0.1 of game
    // time.
    Time::SetScale(0.1f);
    Delayer::Delay(host, 0, [&] { order += "zero "; });
    Delayer::Delay(host, 0.5f, [&] { order += "scaled "; });
    Delayer::DelayRealTime(host, 0.5f, [&] { order += "real "; });
    Delayer::WaitForAndExecute(
        host, [] { return true; }, [&] { order += "now "; });
    RunFrames(60);
    host.GetSceneObject().SetActive(false);
    // Brings game time to 0.6 seconds, past the scaled delay, which must stay silent because its
    // host was switched off.
    RunFrames(300);
    EXPECT_EQ(order, "now zero real ");
}

TEST(Id, IsTwelveCharactersThatNoSeedRepeats)
{
    const auto afterSeeding = [] {
        // Seeding alike before each id shows that ids do not follow the seeded generator.
        Random::Seed(1);
        return Id().Value();
    };
    EXPECT_THAT(afterSeeding(), testing::MatchesRegex("[A-Z0-9]{12}"));
    EXPECT_NE(afterSeeding(), afterSeeding());
}

} // namespace
