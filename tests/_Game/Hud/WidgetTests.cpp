/*
 * Checks the small widgets of the HUD: bars, buttons, stats, reward lists and the strip of a
 * level's arenas. The widgets come from prefabs or small templates and are read back through their
 * texts, sprites and anchors. The lists keep their items for later use, so one view is filled
 * several times with lists of different lengths, which would bring out a wrong order or an item
 * left over. Callbacks leave a mark each, to show which of them ran.
 */
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Hud/Player/ArenaProgressView.h"
#include "_Game/Hud/Player/LevelProgressView.h"
#include "_Game/Hud/Widgets/ItemView.h"
#include "_Game/Hud/Widgets/RewardView.h"
#include "_Game/Hud/Widgets/SimpleBar.h"
#include "_Game/Hud/Widgets/SimpleButton.h"
#include "support/Gestures.h"
#include "support/Test.h"

using testing::ElementsAre;

TEST(SimpleBar, ShowsWholeNumbersAndSlidesFromTheLastValueSet)
{
    const auto bar = Instantiate(Resources::Require<SimpleBar>("Hud/Widgets/Bar"));
    const Text& text = *bar->GetComponentInChildren<Text>();
    const RectTransform& fill = *bar->GetTransform().Find("Track/Fill").As<RectTransform>();

    bar->Set(0, 0, true);
    // A maximum of 0 is shown as 1.
    EXPECT_EQ(text.GetText(), "0/1");
    bar->Set(7.9f, 10, true);
    // The text cuts 7.9 down to 7, while the fill keeps the exact share of 0.79.
    EXPECT_EQ(text.GetText(), "7/10");
    EXPECT_THAT(fill.AnchorMax(), IsNear(Vec2(0.79f, 1)));
    bar->SetDirection(SimpleBar::FillDirection::RightToLeft);
    // Filled from the right, the bar starts at 1 - 0.79 = 0.21.
    EXPECT_THAT(fill.AnchorMin(), IsNear(Vec2(0.21f, 0)));

    int arrivals = 0;
    // The two callbacks add different amounts, so the total of 1 proves that only the second ran:
    // a new slide drops the callback of the one it replaces.
    bar->SetCurrent(2, false, [&] { arrivals += 10; });
    bar->SetCurrent(4, false, [&] { ++arrivals; });
    RunFrames();
    // The slide to 4 starts from 2, the value set last, although the bar never got to show it.
    EXPECT_EQ(text.GetText(), "2/10");
    RunSeconds(1);
    EXPECT_EQ(text.GetText(), "4/10");
    EXPECT_EQ(arrivals, 1);
}

// The pause button is an icon with no label of its own, and a stat has no animation.
TEST(Widgets, WhatATemplateLeavesOutIsIgnoredByWhatWouldShowOnIt)
{
    const auto canvas =
        Spawn(R"({ "components": { "EventSystem": {}, "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {} },
        "children": [{ "name": "Pause", "template": "UI/IconButton", "components": { "SimpleButton": { "_button": "." } } }] })");
    const auto button = canvas->GetComponentInChildren<SimpleButton>();
    int clicks = 0;
    button->Clicked.Add(button.Get(), [&] { ++clicks; });

    // None of these calls may fail for want of a part, and the button must still take the tap
    // afterwards.
    button->SetText("PAUSE");
    button->SetSprite(Resources::Require<Sprite>("Sprites/UI#Star"));
    button->SetBackgroundColor(Color::Red);
    button->SetSpriteColor(Color::Red);
    button->SetTextColor(Color::Red);
    Tap(*button);
    EXPECT_EQ(clicks, 1);

    const auto stat = Instantiate(Resources::Require<ItemView>("Hud/Widgets/Stat"), canvas->GetTransform());
    stat->Appear();
    RunSeconds(0.5f);
    stat->Disappear();
    RunSeconds(0.5f);
    // With no animation to play, disappearing leaves the stat as it was.
    EXPECT_TRUE(stat->IsActiveAndEnabled());
    EXPECT_EQ(stat->GetComponentInChildren<Text>()->GetText(), "+0");
}

TEST(RewardView, RevealsOneByOneAndANewListCutsOffTheOld)
{
    const auto view =
        Spawn(R"({ "template": "Hud/Widgets/Rewards", "components": { "RewardView": { "_duration": 1 } } })")
            ->GetComponent<RewardView>();
    const auto shown = [&] { return view->GetComponentsInChildren<ItemView>().size(); };
    const RewardList four(4, std::make_shared<Reward>("+1", nullptr));
    std::vector<std::string> finished;

    view->Initialize(four, false, [&] { finished.emplace_back("first"); });
    RunSeconds(0.4f);
    // Four rewards share the duration of 1 second, so one comes every 0.25, and at 0.4 the second
    // is out.
    EXPECT_EQ(shown(), 2u);
    view->Initialize({four[0]}, false, [&] { finished.emplace_back("second"); });
    RunSeconds(2);
    // The old list must neither go on adding items nor report its end, so "first" is missing from
    // the list below.
    EXPECT_EQ(shown(), 1u);

    view->Initialize(four, true, [&] { finished.emplace_back("instant"); });
    EXPECT_EQ(shown(), 4u);
    view->Initialize({}, false, [&] { finished.emplace_back("empty"); });
    // An empty list hides the view, but whoever waits for its end is still told.
    EXPECT_FALSE(view->IsActiveAndEnabled());
    EXPECT_THAT(finished, ElementsAre("second", "instant", "empty"));
}

TEST(RewardView, KeepsTheOrderOfItsListHoweverItsItemsWereUsedBefore)
{
    const auto view = Spawn(R"({ "template": "Hud/Widgets/Rewards" })")->GetComponent<RewardView>();
    // The shorter list in the middle puts an item aside, which the third list needs again in its
    // proper place.
    for (const std::string list : {"abc", "de", "fgh"}) {
        RewardList rewards;
        for (const char letter : list)
            rewards.push_back(std::make_shared<Reward>(std::string(1, letter), nullptr));
        view->Initialize(rewards, true, {});

        std::string shown;
        for (const Ref<Text>& label : view->GetComponentsInChildren<Text>())
            shown += label->GetText();
        EXPECT_EQ(shown, list);
    }
}

TEST(LevelProgressView, ChainsItsPipsInOrderHoweverTheyWereUsedBefore)
{
    const auto view =
        Spawn(R"({ "components": { "RectTransform": {}, "HorizontalLayoutGroup": {}, "LevelProgressView": {
        "_arenaProgressViewPrefab": "Hud/Player/Pip", "_separatorPrefab": "Hud/Player/PipLink", "_layoutGroup": "." } } })")
            ->GetComponent<LevelProgressView>();
    struct Case {
        int total;
        int completed;
        std::string strip;
    };
    // The last pip is the boss's until it is completed, as the third case shows. Links stand only
    // between pips, so a single pip has none.
    for (const auto& [total, completed, strip] :
         {Case{4, 1, "PipDone-Pip-Pip-PipBoss"}, {1, 0, "PipBoss"}, {3, 3, "PipDone-PipDone-PipDone"}}) {
        view->Setup(total, completed, total - 1);
        std::string shown;
        // An image without an ArenaProgressView is taken for a link.
        for (const Ref<UIImage>& image : view->GetComponentsInChildren<UIImage>())
            shown += image->GetComponent<ArenaProgressView>() ? image->GetSprite()->Name() : "-";
        EXPECT_EQ(shown, strip);
    }
}
