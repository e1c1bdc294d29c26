/*
 * Checks the gauges that show health and reloading: the ring around a pawn, the bar made of
 * sections and the reload dial. Rings and dials are read as arcs in turns, the bar as a list of
 * fill amounts, one for each section. Damage goes through the pawn where there is one, so the
 * gauge has to hear of it by itself. What shows at once is checked before any frame runs, and what
 * trails or fades is checked after a measured time.
 */
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Health/HealthSectionView.h"
#include "_Game/Hud/Health/PawnHealthCircle.h"
#include "_Game/Hud/Health/PawnHealthView.h"
#include "_Game/Hud/Reload/ReloadView.h"
#include "support/Test.h"

namespace {

using testing::ElementsAre;

// The path must lead to a child that has a DiscShape, as neither lookup is checked.
DiscShape& Disc(Ref<Component> gauge, std::string_view path)
{
    return *gauge->GetTransform().Find(path)->GetComponent<DiscShape>();
}

/// Its start and end, in turns.
Vec2 Arc(const DiscShape& disc)
{
    return Vec2(disc.StartRadians(), disc.EndRadians()) / (2 * Math::Pi);
}

// The ring is part of the pawn's own hierarchy and is looked up through it, so the pawn has to be
// declared first.
struct HealthRing : testing::Test {
    void Hit(float amount) { Damage({}, pawn, amount).Trigger(); }

    Ref<Pawn> pawn = Spawn(R"({"components": {"Pawn": {"_health": 100, "_faction": 1}},
        "children": [{"name": "Ring", "template": "Hud/HealthRing"}]})")
                         ->GetComponent<Pawn>();
    Ref<PawnHealthCircle> ring = pawn->GetComponentInChildren<PawnHealthCircle>();
};

TEST_F(HealthRing, AppearsWithTheFirstHitAndTrailsTheNext)
{
    pawn->Initialize();
    EXPECT_TRUE(ring->IsFaded());
    EXPECT_EQ(Disc(ring, "Fill").GetColor().ToHexRgb(), "F2495C");

    // Faster than it fades in.
    for (int i = 0; i < 10; ++i) {
        Hit(1);
        RunSeconds(0.1f);
    }
    // The hits come every 0.1 seconds, and one that lands during the fade must not start it over,
    // or the ring would never be fully visible.
    EXPECT_EQ(ring->GetAlpha(), 1);

    // Lets the trailing arc settle at 90, after ten hits of 1, so that the next hit starts from a
    // known place.
    RunSeconds(1);
    Hit(30);
    // 90 - 30 = 60 of 100 shows at once, while the trailing arc stays at 0.9 and catches up within
    // half a second.
    EXPECT_THAT(Arc(Disc(ring, "Fill")), IsNear(Vec2(0, 0.6f)));
    EXPECT_THAT(Arc(Disc(ring, "Delay")), IsNear(Vec2(0, 0.9f)));
    RunSeconds(0.5f);
    EXPECT_THAT(Arc(Disc(ring, "Delay")), IsNear(Vec2(0, 0.6f)));

    pawn->GetTransform().Rotate({0, 90, 0});
    RunFrames();
    // The ring turns with its pawn: a quarter turn about y takes its right side to -Forward.
    EXPECT_THAT(ring->GetTransform().Right(), IsNear(-Axis::Forward));
}

TEST_F(HealthRing, FlashesOnADeathAndLeavesNothingToTheNextLife)
{
    pawn->Initialize();
    Hit(100);
    EXPECT_EQ(ring->GetAlpha(), 1);
    // An arc of no length is switched off rather than drawn.
    EXPECT_FALSE(Disc(ring, "Fill").IsEnabled());

    RunFrames();
    pawn->Initialize();
    RunFrames();
    EXPECT_TRUE(ring->IsFaded());
    // The new life starts hidden and with a full turn, whatever the flash was still doing.
    EXPECT_THAT(Arc(Disc(ring, "Fill")), IsNear(Vec2(0, 1)));
}

TEST_F(HealthRing, TheModeCanShowItAlwaysOrNever)
{
    // The mode belongs to the class and not to one ring, and is set before the pawn is
    // initialized.
    PawnHealthCircle::CurrentMode = PawnHealthCircle::Mode::DEFAULT;
    pawn->Initialize();
    EXPECT_EQ(ring->GetAlpha(), 1);
    EXPECT_EQ(Disc(ring, "Background").GetColor().a, 1);
    pawn->Kill();
    RunFrames();
    pawn->Revive();
    RunSeconds(1);
    // Neither the death nor the revival may fade a ring that is shown always.
    EXPECT_EQ(ring->GetAlpha(), 1);

    PawnHealthCircle::CurrentMode = PawnHealthCircle::Mode::NEVER;
    pawn->Initialize();
    Hit(10);
    RunSeconds(1);
    EXPECT_TRUE(ring->IsFaded());
}

TEST_F(HealthRing, WithNoPawnItRemovesItself)
{
    const auto stray = Spawn(R"({"template": "Hud/HealthRing"})");
    RunFrames();
    // The reference turns null once the ring's object is destroyed.
    EXPECT_FALSE(stray);
}

std::vector<float> Fills(Ref<HealthView> view, std::string_view image)
{
    std::vector<float> fills;
    for (const auto section : view->GetComponentsInChildren<HealthSectionView>())
        fills.push_back(section->GetTransform().Find(image)->GetComponent<UIImage>()->FillAmount());
    return fills;
}

TEST(HealthView, FillsSectionsOfTenAndTrailsOnlyADrop)
{
    const auto view = Spawn(R"({"template": "Hud/SectionedBar"})")->GetComponent<HealthView>();
    view->Initialize(25, 35);
    // 35 makes four sections of ten, the last of them only half used. 25 fills two and half of the
    // third.
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(1, 1, 0.5f, 0));
    EXPECT_EQ(view->GetComponentInChildren<Text>()->GetText(), "25/35");

    view->SetHealth(10);
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(1, 0, 0, 0));
    // A drop empties the sections at once, while the trailing fill still shows the 25 from before.
    EXPECT_THAT(Fills(view, "Delay"), ElementsAre(1, 1, 0.5f, 0));
    RunSeconds(0.25f);
    EXPECT_THAT(Fills(view, "Delay"), ElementsAre(1, 0, 0, 0));

    // 99 is held to the maximum of 35, so the fourth section is half full. A rise takes the
    // trailing fill along at once.
    view->SetHealth(99);
    EXPECT_THAT(Fills(view, "Delay"), ElementsAre(1, 1, 1, 0.5f));
    // The health comes down with the maximum, leaving two full sections.
    view->SetMaxHealth(20);
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(1, 1));

    bool hasFaded = false;
    view->FadeOut([&] { hasFaded = true; });
    RunUntil([&] { return hasFaded; }, 1.1f);
    EXPECT_EQ(view->GetComponent<CanvasGroup>()->Alpha(), 0);
}

// Each section is a scene object, so a boss's life must not build a hundred thousand of them.
TEST(HealthView, ALifeTooLongForAThousandSectionsHasLongerOnes)
{
    const auto view = Spawn(R"({"template": "Hud/SectionedBar"})")->GetComponent<HealthView>();
    view->Initialize(250'000, 1'000'000);
    const std::vector<float> fills = Fills(view, "Fill");
    // With at most 1000 sections each stands for 1,000,000 / 1000 = 1000, so 250,000 fills exactly
    // the first 250, up to index 249.
    ASSERT_EQ(fills.size(), 1000u);
    EXPECT_EQ(fills[249], 1);
    EXPECT_EQ(fills[250], 0);
}

TEST(HealthView, FollowsAPawnUntilItIsReleased)
{
    const auto view = Spawn(R"({"components": {"RectTransform": {}, "CanvasGroup": {},
        "PawnHealthView": {"_sectionTemplate": "Hud/BarSection", "_container": ".", "_canvasGroup": ".",
        "_rectTransform": ".", "_segmented": false}}})")
                          ->GetComponent<PawnHealthView>();
    const auto pawn = Spawn(R"({"components": {"Pawn": {"_health": 100}}})")->GetComponent<Pawn>();
    pawn->Initialize();
    view->Initialize(pawn);

    Damage({}, pawn, 50).Trigger();
    // Without segments a single section shows the share, 50 of 100 and then 50 of 200.
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(0.5f));
    pawn->SetMaxHealth(200);
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(0.25f));
    view->Release();
    // Once released, the view must no longer hear of its pawn, not even of its death.
    pawn->Kill();
    EXPECT_THAT(Fills(view, "Fill"), ElementsAre(0.25f));
}

struct ReloadDial : testing::Test {
    Ref<ReloadView> dial =
        Spawn(R"({"template": "Hud/ReloadDial", "components": {"ReloadView": {"_offset": 90, "_pinSize": 0.1}}})")
            ->GetComponent<ReloadView>();
};

TEST_F(ReloadDial, ItsArcsStartAtTheOffsetAndStayWithinOneTurn)
{
    dial->SetFillAmount(0);
    EXPECT_FALSE(Disc(dial, "Face/Fill").IsEnabled());
    dial->SetFillAmount(1.5f);
    dial->SetRange({0.375f, 1.125f});
    dial->SetPin(0);

    // The offset of 90 degrees is 0.25 of a turn. The fill of 1.5 is held to 1, so it ends at
    // 1.25.
    EXPECT_THAT(Arc(Disc(dial, "Face/Fill")), IsNear(Vec2(0.25f, 1.25f)));
    // 0.25 is added to both ends, and the end at 1.375 is cut to 1.25. The halo then reaches 3
    // degrees further each way.
    EXPECT_THAT(Arc(Disc(dial, "Face/Mark")), IsNear(Vec2(0.625f, 1.25f)));
    EXPECT_THAT(Arc(Disc(dial, "Face/Halo")), IsNear(Vec2(0.625f, 1.25f) + Vec2(-3, 3) / 360.0f));
    // A pin of 0.1 around the start would span 0.2 to 0.3, and the part before the offset is cut
    // off.
    EXPECT_THAT(Arc(Disc(dial, "Face/Pin")), IsNear(Vec2(0.25f, 0.3f)));
}

TEST_F(ReloadDial, AFadeGoesOnFromWhereTheLastOneStood)
{
    const auto alpha = [&] { return Disc(dial, "Face/Halo").GetColor().a; };
    EXPECT_EQ(alpha(), 0);
    dial->FadeIn(0.2f);
    RunFrames(6);
    // Half of the fade's time gives 0.5 * 0.5 = 0.25, as it starts slowly.
    EXPECT_NEAR(alpha(), 0.25f, 0.01f);
    dial->FadeOut(0.2f);
    RunFrames(6);
    // The fade out begins at 0.25 and has a quarter of that left at half time, 0.0625. Had it
    // begun at 1, this would read 0.25.
    EXPECT_NEAR(alpha(), 0.0625f, 0.01f);
}

TEST_F(ReloadDial, AMissTurnsItRedAndEveryJoltSettles)
{
    const DiscShape& mark = Disc(dial, "Face/Mark");
    const float radius = mark.radius;
    dial->Failed();
    EXPECT_EQ(mark.GetColor().ToHexRgb(), "F2495C");

    // The second round starts while the first is under way, so a jolt that took the current state
    // for its rest would settle in the wrong place.
    for (int i = 0; i < 2; ++i) {
        dial->RadiusPunch(0.5f, 0.2f);
        dial->ScalePunch(0.5f, 0.3f);
        dial->Shake(0.5f, 0.3f);
        RunFrames();
    }
    const Transform& face = *dial->GetTransform().Find("Face");
    EXPECT_GT(mark.radius, radius);
    EXPECT_GT(face.LocalScale().x, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(mark.radius, radius);
    EXPECT_THAT(face.LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(face.LocalPosition(), Vec3(0));
}

} // namespace
