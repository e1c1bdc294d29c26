#include "Engine/Services/AnalyticsBackend.h"
#include "support/Test.h"
#include "support/TestAdverts.h"

using namespace Plinkard;
using testing::ElementsAre;

TEST(PlinkardSDK, WithNoBackEndAnAdvertEndsAtOnceUnseen)
{
    auto& manager = PlinkardSDK::Advertisement();
    std::vector<bool> results;
    manager.ShowRewardedVideo("revive", [&](bool earned) { results.push_back(earned); });
    manager.ShowInterstitial("end", {});
    manager.ShowBanner();

    // The callback has already run with false, before any frame, so a caller waiting for it is not
    // left hanging.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(manager.IsRewardedVideoAvailable() || manager.IsInterstitialAvailable() ||
                 manager.IsBannerDisplayed());
}

TEST(PlinkardSDK, ABannerWaitsForTheBackEndUnlessItIsHiddenMeanwhile)
{
    auto& manager = PlinkardSDK::Advertisement();
    Owner listener;
    std::vector<float> heights;
    manager.OnBannerHeightChange.Add(&listener, [&](float height) { heights.push_back(height); });

    // The hidden pass comes first and must drop its callback along with the banner, since `done`
    // ends with the pass.
    for (const bool hidden : {true, false}) {
        TestAdverts& adverts = TestAdverts::Install();
        bool done = false;
        manager.ShowBanner([&] { done = true; });
        if (hidden)
            manager.HideBanner();
        EXPECT_FALSE(manager.IsBannerDisplayed() || manager.IsInterstitialAvailable() || done);

        adverts.Initialize();
        EXPECT_TRUE(manager.IsInterstitialAvailable());
        EXPECT_EQ(manager.IsBannerDisplayed(), !hidden);
        EXPECT_EQ(done, !hidden);
    }
    manager.HideBanner();
    // The hidden pass reports no height at all; these two come from showing and then hiding the
    // second banner.
    EXPECT_THAT(heights, ElementsAre(TestAdverts::BannerHeight, 0));
}

TEST(PlinkardSDK, AnEmptyPlacementGetsTheDefaultOne)
{
    TestAdverts& adverts = TestAdverts::Install();
    adverts.Initialize();
    ExpectLog("[ShowRewardedVideo] PlacementName shouldn't be null or empty", LogType::Warning);

    bool earned = false;
    PlinkardSDK::Advertisement().ShowRewardedVideo("", [&](bool result) { earned = result; });
    // The placement arrives while the advert is open, and the reward follows when it closes.
    EXPECT_EQ(adverts.placement, "default_rewarded_video");
    adverts.Close(true);
    EXPECT_TRUE(earned);

    PlinkardSDK::Advertisement().ShowInterstitial("", {});
    EXPECT_EQ(adverts.placement, "default_interstitial");
}

TEST(PlinkardSDK, ALevelsEndCarriesTheRealTimeSinceItsOwnStart)
{
    // A local class cannot use its function's automatic variables, so the list is static.
    static std::vector<AnalyticsEvent> sent;
    struct Server final : AnalyticsBackend {
        void Send(const AnalyticsEvent& event) override { sent.push_back(event); }
    };
    AnalyticsBackend::Install(std::make_unique<Server>());
    Time::SetScale(0.1f);

    // Half a second goes by before the level starts, which would show up as 1.5 if time were
    // counted from launch.
    RunFrames(30);
    PlinkardSDK::Analytics().GetLevel("0001").ProgressionStart();
    RunFrames(60);
    // Starting a second level just before the first one fails would give 0 if both shared one
    // start time.
    PlinkardSDK::Analytics().GetLevel("0002").ProgressionStart();
    PlinkardSDK::Analytics().GetLevel("0001").ProgressionFailed();

    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].name, "0001");
    EXPECT_EQ(sent[2].kind, AnalyticsEvent::Kind::LevelFail);
    EXPECT_EQ(sent[2].fields.at(0).key, "time");
    // Sixty frames are one real second; scaled time would give 0.1.
    EXPECT_NEAR(std::get<float>(sent[2].fields.at(0).value), 1, 1e-3f);
}
