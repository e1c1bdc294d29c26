/*
 * Drives the advertisement component against a fake advert network, then tries the rewarded video
 * button and the loading cover. The fixture collects the yes-or-no answers of callbacks in one
 * list, so a test compares a whole sequence of outcomes at once. Where a network is used, it is
 * installed before the component is spawned, and Close stands for the player ending an advert,
 * with or without having watched it.
 */
#include "PlinkardTools/Advertisement/Advertisement.h"
#include "PlinkardTools/Advertisement/RewardedVideoButton.h"
#include "PlinkardTools/Core/BuildHelpers/BuildSetting.h"
#include "PlinkardTools/MenuManager/Utils/SafeArea.h"
#include "support/Gestures.h"
#include "support/Test.h"
#include "support/TestAdverts.h"

using namespace PlinkardTools::Menus::Utils;
using PlinkardTools::Monetization::Advertisement;
using testing::ElementsAre;

namespace {

struct Adverts : testing::Test {
    // Notes handed to different adverts and events share one list, so its order is the order in
    // which the callbacks ran.
    Advertisement::Callback Note()
    {
        return [this](bool answer) { answers.push_back(answer); };
    }

    /// On a canvas that takes touches.
    template <class T>
    static Ref<T> SpawnUi(std::string_view templatePath)
    {
        // Doubled braces are how fmt writes a literal brace; the single pair is where the template
        // path goes.
        const auto canvas = Spawn(fmt::format(R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}},
            "GraphicRaycaster": {{}}, "EventSystem": {{}}}}, "children": [{{"template": "{}", "name": "It"}}]}})",
                                              templatePath));
        RunFrames();
        // Inactive objects are searched too, so a template that starts switched off is still
        // found.
        return canvas->GetComponentInChildren<T>(Inactive::Include);
    }

    std::vector<bool> answers;
};

} // namespace

TEST_F(Adverts, WithNothingToShowEveryCallerIsToldSo)
{
    const auto adverts = Spawn<Advertisement>();
    adverts->ShowInterstitial("Break", Note());
    adverts->ShowRewardedVideo("Revive", Note());
    // No frame has run since the calls, so both refusals came from within them.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(Adverts, ReportEachChangeOfStockOnceAndEachAdvertsOutcome)
{
    TestAdverts& network = TestAdverts::Install();
    const auto adverts = Spawn<Advertisement>();
    adverts->RewardedVideoAvailable.Add(adverts.Get(), Note());
    // Time passes with nothing in stock. The single true expected below shows that this wait
    // reported no false.
    RunSeconds(1.5f);
    network.Initialize();
    RunSeconds(3);
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true));

    // Each pass adds an interstitial's answer and then a rewarded video's. The stock listener
    // writes to the same list, so exactly four answers also means that no change of stock was
    // reported meanwhile.
    for (const bool watched : {true, false}) {
        adverts->ShowInterstitial("Break", Note());
        network.Close(watched);
        adverts->ShowRewardedVideo("Revive", Note());
        network.Close(watched);
    }
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre(true, true, false, false));
    // The clock has not moved since the video was watched, so the two times match exactly.
    EXPECT_EQ(Advertisement::LastRewardedWatchedAt, Time::Now());

    adverts->CanPlayInterstitial = [] { return false; };
    adverts->ShowInterstitial("Vetoed", Note());
    EXPECT_THAT(answers, ElementsAre(false));
    // The placement is still that of the last rewarded video: the vetoed request never reached the
    // network.
    EXPECT_EQ(network.placement, "Revive");
}

TEST_F(Adverts, TheSafeAreaMakesRoomForTheBanner)
{
    TestAdverts::Install().Initialize();
    const auto adverts = Spawn<Advertisement>();
    const auto area = Spawn(R"({"components": {"RectTransform": {}, "SafeArea": {}}})")->GetComponent<SafeArea>();
    const auto bottom = [&] { return area->GetScreenSafeAreaRelative({540, 1170}).Min().y; };

    adverts->ShowBanner();
    EXPECT_NEAR(bottom(), TestAdverts::BannerHeight, 0.01f);
    adverts->HideBanner();
    EXPECT_EQ(bottom(), 0);
}

TEST_F(Adverts, ABuildForRecordingShowsNoneAndGrantsRewards)
{
    WriteContent("Build.asset.json", R"({"type": "BuildSetting", "buildType": "UA"})");
    Resources::Require<PlinkardTools::Core::BuildHelpers::BuildSetting>("Build")->Initialize();
    TestAdverts& network = TestAdverts::Install();
    network.Initialize();

    const auto adverts = Spawn<Advertisement>();
    adverts->ShowBanner();
    adverts->ShowInterstitial("Break", Note());
    adverts->ShowRewardedVideo("Revive", Note());
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(adverts->IsBannerDisplayed());
    // The network was ready, yet it was asked for nothing: the reward's true came without a video.
    EXPECT_EQ(network.placement, "");
}

TEST_F(Adverts, TheButtonWaitsForAVideoPlaysItOnceAndTellsHowItEnded)
{
    TestAdverts& network = TestAdverts::Install();
    const auto button = SpawnUi<RewardedVideoButton>("UI/Adverts/RewardedVideoButton");
    button->PlacementName = "Revive";
    button->RvSuccessed.Add(button.Get(), [&] { answers.push_back(true); });
    button->RvFailed.Add(button.Get(), [&] { answers.push_back(false); });
    // This tap comes before there is a video and must leave no answer, or the final list would
    // have four.
    Tap(*button);
    EXPECT_FALSE(button->IsReady());

    network.Initialize();
    RunSeconds(0.8f);
    for (const bool watched : {false, true}) {
        Tap(*button);
        // The button stays blocked until the video closes, so a second tap cannot start another.
        EXPECT_FALSE(button->IsInteractable());
        network.Close(watched);
    }
    // Cleared so that the last check can tell whether the free tap asked the network for a video.
    // The third answer, true, comes from that tap.
    network.placement.clear();
    button->SetFreeRvMode(true);
    Tap(*button);
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_EQ(network.placement, "");
}

TEST_F(Adverts, TheLoadingCoverCallsBackWhenItIsClosed)
{
    const auto cover = SpawnUi<LoadingAdsBackground>("UI/Adverts/LoadingAdsBackground");
    cover->Activate([&] { answers.push_back(true); });
    RunFrames();
    Tap(*cover->GetComponentInChildren<Button>());
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(cover->IsActiveAndEnabled());
}
