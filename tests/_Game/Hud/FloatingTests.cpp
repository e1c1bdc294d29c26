/*
 * Plays out the floating texts, sprites, health bars, effect rows, screen filters and target
 * markers over a known camera, and checks where they are, how they look and when they go. World
 * positions turn into pixels by a fixed scale, so places can be written as Centre plus an offset.
 * Most checks are samples in time: a test shows something, runs frames to a moment inside a phase
 * and reads it there. Several then show a second thing, to see that the element which was hidden
 * is used again without traces of its first use.
 */
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Filters/FilterMaster.h"
#include "_Game/Hud/Floating/ActiveEffectView.h"
#include "_Game/Hud/Floating/EffectHandlerView.h"
#include "_Game/Hud/Floating/FloaDamage.h"
#include "_Game/Hud/Floating/FloaEffect.h"
#include "_Game/Hud/Floating/FloaHealth.h"
#include "_Game/Hud/Floating/FloaSprite.h"
#include "_Game/Hud/Floating/SimplePawnHealthBar.h"
#include "_Game/Hud/Floating/UITargetMarker.h"
#include "support/Test.h"

#include "Engine/Core/System/Screen.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using DamageType = DamageLibrary::DamageType;

/// The game's floating HUD over a camera that looks along z, with 100 pixels to the metre.
struct Floaters : testing::Test {
    // The world's origin on the screen. The camera stands over it and sees 5.85 metres upwards,
    // which fill 585 pixels, hence 100 to the metre.
    static inline const Vec2 Centre{270, 585};

    Floaters()
    {
        Spawn(R"({"tag": "MainCamera", "components": {"Transform": {"position": [0, 0, -10]},
            "Camera": {"orthographic": true, "orthographicSize": 5.85}, 
            "CameraManager": {}}})");
        Spawn(R"({"template": "Hud/Floaters"})");
        RunFrames();
    }

    static Ref<Pawn> SpawnPawn(int faction = Pawn::OpponentFaction)
    {
        const auto pawn = Spawn(R"({"components": {"Pawn": {"_health": 100, "_radius": 0.5}}})")->GetComponent<Pawn>();
        pawn->SetFaction(faction);
        pawn->Initialize();
        return pawn;
    }

    template <class T>
    static Vec2 PlaceOf(Ref<T> element)
    {
        // Elements stand in pixels, and the depth is dropped here.
        return element->GetTransform().Position();
    }

    static bool IsShown(Ref<Component> element) { return element->GetSceneObject().IsActiveInHierarchy(); }
    static std::vector<Ref<Text>> Labels() { return FloaText::Instance()->GetComponentsInChildren<Text>(); }
    static std::vector<Ref<UIImage>> Images() { return FloaSprite::Instance()->GetComponentsInChildren<UIImage>(); }

    // By default only the filters on show are listed. Inactive::Include adds those at rest, which
    // gives the size of the pool.
    static std::vector<Ref<UIImage>> Filters(Inactive inactive = Inactive::Skip)
    {
        return FilterMaster::Instance()->GetComponentsInChildren<UIImage>(inactive);
    }
};

TEST_F(Floaters, ATextPopsHoldsDriftsAwayAndIsReused)
{
    const auto label =
        FloaText::Instance()->Show(Vec3(1, 0, 0), "Hi", {.animationSpeed = 2, .color = Color::Red.WithAlpha(0.5f)});
    EXPECT_EQ(label->GetTransform().LocalScale(), Vec3(0));
    EXPECT_EQ(label->Alpha(), 0.5f);

    // The text now holds at full size. The alpha it was given was only its start, as it has risen
    // from 0.5 to 1.
    RunSeconds(1.45f);
    EXPECT_EQ(label->GetTransform().LocalScale(), Vec3(1));
    EXPECT_EQ(label->Alpha(), 1);
    EXPECT_THAT(PlaceOf(label), IsNear(Centre + Vec2(100, 0)));

    // Caught in the middle of its way out: partly faded and more than 10 pixels up, but not yet
    // hidden.
    RunSeconds(0.3f);
    EXPECT_NEAR(label->Alpha(), 0.25f, 0.05f);
    EXPECT_GT(PlaceOf(label).y, Centre.y + 10);

    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown(label));
    // The pool hands out the same label, and neither its fade nor its scale of time may cling to
    // it: it is fully red again.
    EXPECT_EQ(FloaText::Instance()->Show(Vec2(5, 5), "Again"), label);
    EXPECT_EQ(label->GetColor(), Color::Red);
    EXPECT_EQ(label->FontSize(), 24);
}

TEST_F(Floaters, ATextStaysOnItsTargetAndOutlivesIt)
{
    const auto target = SceneObject::Create("Target");
    const auto label = FloaText::Instance()->Show(target->GetTransform(), "Hi");
    RunSeconds(0.8f);
    // Two metres down are 200 pixels below the centre, reached within a frame of the move.
    target->GetTransform().SetPosition({0, -2, 0});
    RunFrames();
    EXPECT_THAT(PlaceOf(label), IsNear(Centre - Vec2(0, 200)));

    Destroy(target);
    // With its target gone the label must still run to its end and hide, rather than stay for
    // ever.
    RunUntil([&] { return !IsShown(label); }, 0.3f);
}

TEST_F(Floaters, ANumberShowsWhoDealtWhat)
{
    const auto hero = SpawnPawn(Pawn::PlayerFaction);
    const auto mob = SpawnPawn();
    struct Case {
        Damage damage;
        const char* text;
        const char* color;
        float size;
    };
    // Amounts are rounded to whole numbers, 12.5 to 13 and 12.4 to 12, yet 0.3 shows as 1 and not
    // as 0. A hit on the hero has a minus and a look of its own, even when its type is fire. The
    // third case has no dealer at all.
    for (auto [damage, text, color, size] : {
             Case{Damage(hero, mob, 12.5f), "13", "FFFFFF", 42},
             {Damage(hero, mob, 12.4f, false, DamageType::FIRE), "12", "FF6B2C", 54},
             {Damage({}, mob, 0.3f), "1", "FFFFFF", 42},
             {Damage(mob, hero, 5, false, DamageType::FIRE), "-5", "F2495C", 64},
         }) {
        damage.Trigger();
        // No frame runs between the cases, so the earlier labels are still afloat and the last one
        // is the newest.
        const auto label = Labels().back();
        EXPECT_EQ(label->GetText(), text);
        EXPECT_EQ(label->GetColor().ToHexRgb(), color) << text;
        EXPECT_EQ(label->FontSize(), size) << text;
    }
}

// A boot scene may leave the floating texts out, and the numbers go with them.
TEST(FloaDamage, WithNoFloatingTextsADamageOrAHealShowsNothing)
{
    Spawn(R"({"components": {"FloaDamage": {"_active": true, "_palette": "GamePalette"}}})");
    const auto pawn = Spawn(R"({"components": {"Pawn": {"_health": 100}}})")->GetComponent<Pawn>();
    pawn->Initialize();
    Damage({}, pawn, 10).Trigger();
    Heal(pawn, 5).Trigger();
    RunSeconds(1.5f);
    // The pawn is still hurt and healed, 100 - 10 + 5 = 95; only the display is missing.
    EXPECT_EQ(pawn->Health(), 95);
}

TEST_F(Floaters, AHealFloatsAboveItsPawnAndStepsAsideForASecond)
{
    const auto pawn = SpawnPawn();
    const Vec2 above = Centre + Vec2(0, 100);
    const auto heal = [&] {
        Heal(pawn, 2.5f).Trigger();
        return PlaceOf(Labels().back());
    };

    EXPECT_THAT(heal(), IsNear(above));
    EXPECT_EQ(Labels().back()->GetText(), "+2.5");
    // The first heal is still afloat, so the second must stand more than 1 pixel away from it, but
    // within 71.
    EXPECT_THAT(heal(), testing::AllOf(testing::Not(IsNear(above, 1)), IsNear(above, 71)));
    RunSeconds(1.1f);
    // After 1.1 seconds the place is free, and a heal takes it again.
    EXPECT_THAT(heal(), IsNear(above));
}

TEST_F(Floaters, AHealthBarTracksItsPawnUntilItIsHidden)
{
    const auto pawn = SpawnPawn();
    const auto bar = FloaHealth::Instance()->Show(pawn);
    const auto amount = bar->GetComponentInChildren<Text>();
    Damage({}, pawn, 60).Trigger();
    // The number runs down to the new health over time, so right after the hit it still reads 100.
    EXPECT_EQ(amount->GetText(), "100");
    pawn->GetTransform().SetPosition({1, 0, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(amount->GetText(), "40");
    // One metre to the right is 100 pixels, and the bar's own offset is in metres too, hence the
    // same factor.
    EXPECT_THAT(PlaceOf(bar), IsNear(Centre + Vec2(100, 0) + Vec2(bar->WorldOffset()) * 100.0f, 0.01f));

    // Far more damage than the 40 that are left: the number must not pass below zero on its way
    // down.
    Damage({}, pawn, 500).Trigger();
    RunFrames(3);
    EXPECT_GE(std::stoi(amount->GetText()), 0);
    pawn->Revive();
    // A revival is shown at once, with no frame run in between.
    EXPECT_EQ(amount->GetText(), "100");

    // The camera stands at z = -10 and looks along z, so -20 is behind it, and the bar is parked
    // far off the screen.
    pawn->GetTransform().SetPosition({0, 0, -20});
    RunFrames();
    EXPECT_THAT(PlaceOf(bar), IsNear(Vec2(-10000), 0.01f)) << "behind the camera";

    EXPECT_TRUE(FloaHealth::Instance()->Hide(pawn));
    // Nothing is left to hide, which the second call reports as false.
    EXPECT_FALSE(FloaHealth::Instance()->Hide(pawn));
    EXPECT_EQ(FloaHealth::Instance()->Show(SpawnPawn()), bar);
    // The bar now belongs to another pawn, so a hit on its former one must not reach it.
    Damage({}, pawn, 10).Trigger();
    RunSeconds(0.6f);
    EXPECT_EQ(amount->GetText(), "100");
}

TEST_F(Floaters, AnEffectRowShowsWhatIsAtWorkAndGoesWithItsOwner)
{
    WriteContent("Burn.asset.json", R"({"basedOn": "Effects/Statuses/Burning2", "Duration": 1, "Intensity": 1})");
    WriteContent("Secret.asset.json", R"({"basedOn": "Effects/Statuses/Chilled1", "HiddenInMenus": true})");
    const auto pawn = SpawnPawn();
    auto& effects = pawn->GetEffectHandler();
    const auto row = FloaEffect::Instance()->Show(effects);
    const auto icons = [&] { return row->GetComponentsInChildren<ActiveEffectView>(); };
    // Ticks Chronos before every frame, so that effects grow older along with the frames.
    const auto age = [](int frames) {
        for (int i = 0; i < frames; ++i) {
            qelt::Chronos::Update();
            RunFrames();
        }
    };

    effects.Add(*pawn, Resources::Require<EffectData>("Secret"));
    effects.Add(*pawn, Resources::Require<EffectData>("Burn"));
    // Both effects are at work, but the one with HiddenInMenus gets no icon.
    ASSERT_THAT(icons(), SizeIs(1));
    EXPECT_EQ(icons()[0]->GetComponentInChildren<Text>()->GetText(), "2");
    age(30);
    // Thirty frames are half of the one second that the effect lasts. Another 35 take it past its
    // end.
    EXPECT_NEAR(icons()[0]->GetTransform().Find("Remaining")->GetComponent<UIImage>()->FillAmount(), 0.5f, 0.05f);
    age(35);
    EXPECT_THAT(icons(), IsEmpty());

    effects.Add(*pawn, Resources::Require<EffectData>("Burn"));
    EXPECT_THAT(icons(), SizeIs(1));
    // A death must clear the icons at once, without waiting for the effect to run out.
    pawn->Kill();
    EXPECT_THAT(icons(), IsEmpty());

    Destroy(pawn->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(IsShown(row));
}

TEST_F(Floaters, ASpritePopsRisesAndComesBackAtItsOwnSize)
{
    const auto image = FloaSprite::Instance()->Show(Vec2(300, 200), {});
    RunSeconds(0.65f);
    // Grown to one and a half times its size, but not yet rising. By 1.25 seconds it is 50 pixels
    // higher and hidden.
    EXPECT_EQ(image->GetTransform().LocalScale(), Vec3(1.5f));
    EXPECT_THAT(PlaceOf(image), IsNear(Vec2(300, 200)));
    RunSeconds(0.6f);
    EXPECT_THAT(PlaceOf(image), IsNear(Vec2(300, 250)));
    EXPECT_FALSE(IsShown(image));

    FloaSprite::Instance()->Collect(1, {}, FloaSprite::Instance()->GetRectTransform(), 1);
    EXPECT_TRUE(IsShown(image));
    // The same image is used again, so the 1.5 from its pop must be gone.
    EXPECT_EQ(image->GetTransform().LocalScale(), Vec3(1));
    EXPECT_FALSE(image->IsRaycastTarget());
}

TEST_F(Floaters, CollectedSpritesLeaveOneByOneAndLandEvenWhileTimeStands)
{
    const auto gauge = SceneObject::Create<RectTransform>("Gauge")->GetComponent<RectTransform>();
    gauge->SetPosition({50, 1100, 0});
    FloaSprite::Instance()->Collect(5, {}, gauge, 0.8f, 100, 0.08f);
    // The first sprite leaves at once and the others 0.08 seconds apart, so the fifth is out after
    // 4 * 0.08 = 0.32 seconds.
    ASSERT_THAT(Images(), SizeIs(1));
    EXPECT_THAT(PlaceOf(Images()[0]), IsNear(Centre, 100));

    RunSeconds(0.4f);
    const auto images = Images();
    ASSERT_THAT(images, SizeIs(5));
    // From here on the game's time stands still, and the flight has to go on without it.
    Time::SetScale(0);
    RunFrames(22);
    // 0.4 seconds and 22 frames make about 0.77 of the 0.8 that a flight takes, so the first
    // sprite is nearly there.
    EXPECT_THAT(PlaceOf(images[0]), IsNear(Vec2(50, 1100), 70));
    gauge->SetPosition({60, 1100, 0});
    RunFrames(25);
    EXPECT_THAT(Images(), IsEmpty());
    // The gauge moved while sprites were in flight, and the last one must land on its new place.
    // The images were kept from before, as hidden ones are no longer listed.
    EXPECT_THAT(PlaceOf(images[4]), IsNear(Vec2(60, 1100)));
}

TEST_F(Floaters, FlashesFadeInAndOutOverTheWholeScreenAndShareAPool)
{
    for (int i = 0; i < 11; ++i)
        FilterMaster::Instance()->Flash(Color::Red.WithAlpha(0.2f), 0.1f, 0.9f);
    ASSERT_THAT(Filters(), SizeIs(11));
    const auto filter = Filters().front();
    EXPECT_EQ(filter->Alpha(), 0);
    EXPECT_FALSE(filter->IsRaycastTarget());

    RunFrames(6);
    // Six frames are the 0.1 seconds of the fade in, so the peak is reached.
    EXPECT_NEAR(filter->Alpha(), 0.2f, 0.01f);
    const RectTransform& rect = filter->GetRectTransform();
    EXPECT_THAT(rect.Size() * Vec2(rect.WorldScale()), IsNear(Screen::Size(), 0.1f));
    // At 0.95 seconds of 1.0 every flash is still there; at 1.05 none is.
    RunSeconds(0.85f);
    EXPECT_THAT(Filters(), SizeIs(11));
    RunSeconds(0.1f);
    EXPECT_THAT(Filters(), IsEmpty());

    FilterMaster::Instance()->SetRate(2);
    FilterMaster::Instance()->Flash(Color::Red, 0.1f, 0.9f);
    // At twice the rate the flash of one second is over in half a second.
    RunUntil([] { return Filters().empty(); }, 0.55f);
    // The twelfth flash took a filter from the pool, which has not grown.
    EXPECT_THAT(Filters(Inactive::Include), SizeIs(11));
}

TEST_F(Floaters, APersistentFilterStaysUntilItIsFadedOrCleared)
{
    FilterMaster& master = *FilterMaster::Instance();
    const auto mist = master.FadeInPersistent(Color::Blue.WithAlpha(0.5f), 0.1f);
    master.Flash(Color::Red, 0.1f, 0);
    RunSeconds(2);
    EXPECT_EQ(mist->Alpha(), 0.5f);

    master.FadeOutPersistent(mist, 0.1f);
    RunSeconds(0.2f);
    // Fading a filter that has already gone must do no harm.
    master.FadeOutPersistent(mist, 0.1f);
    EXPECT_FALSE(IsShown(mist));
    // The one left is the flash: with a fade out of 0 it stays until all filters are cleared.
    EXPECT_THAT(Filters(), SizeIs(1));
    master.ClearAllFilters();
    EXPECT_THAT(Filters(), IsEmpty());
}

TEST_F(Floaters, AMarkerHoversOverItsTargetOrWaitsAtTheEdge)
{
    const auto marker =
        Spawn(R"({"components": {"UITargetMarker": {"margin": 20, "yWorldOffset": 0, "fixedPart": "./Icon"}},
        "children": [{"name": "Icon"}]})")
            ->GetComponent<UITargetMarker>();
    marker->target = SceneObject::Create("Target")->GetTransform();

    struct Case {
        Vec3 target;
        Vec2 place;
        Vec3 up;
    };
    // On the screen the marker stands 150 pixels above its target, upright. Off it, the marker
    // stops 20 pixels inside the edge, 270 - 20 = 250 to the side and 585 - 20 = 565 upwards, with
    // its up direction pointing away from the target. A target behind the camera, as in the last
    // case, sends it to the left edge here.
    for (const auto& [target, place, up] : {
             Case{{1, 0, 0}, Centre + Vec2(100, 150), Axis::Up},
             {{5, 5, 0}, Centre + Vec2(250, 250), Normalized(Vec3(-1, -1, 0))},
             {{0, 20, 0}, Centre + Vec2(0, 565), -Axis::Up},
             {{0, -5.85f * 2, -20}, Centre - Vec2(250, 0), Axis::Right},
         }) {
        marker->target->SetPosition(target);
        RunFrames();
        EXPECT_THAT(PlaceOf(marker), IsNear(place, 0.01f));
        EXPECT_THAT(marker->GetTransform().Up(), IsNear(up));
        // The marker turns, but its fixed part must stay upright.
        EXPECT_THAT(marker->fixedPart->Up(), IsNear(Axis::Up));
    }
}

} // namespace
