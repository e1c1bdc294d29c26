/*
 * Follows menus through showing and hiding, and checks the manager that creates, lists, sequences
 * and unloads them. Each test starts from two templates written on the spot: a shop that records
 * its hooks in a string, and a map that takes a second to hide. Transitions are judged by the pose
 * of the shop's body at chosen frames. The rest covers interruption, transient instances, tags,
 * logged mistakes and the overlay camera.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scenes.h"
#include "PlinkardTools/MenuManager/Authoring/MenuTags.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"
#include "PlinkardTools/MenuManager/SingleMenu.h"
#include "PlinkardTools/MenuManager/Transitions/Transition.h"
#include "support/Test.h"

using namespace PlinkardTools::Menus;
using testing::ElementsAre;
using testing::IsEmpty;
using States = Menu::States;

namespace {

class ShopMenu final : public SingleMenu<ShopMenu> {
public:
    // Hands over what was recorded and empties it, so each comparison covers only the hooks since
    // the last one.
    std::string TakeHooks() { return std::exchange(hooks, {}); }

    std::string hooks;

private:
    void OnShowStart() override { hooks += "show "; }
    void OnShowEnd() override { hooks += "shown "; }
    void OnHideStart() override { hooks += "hide "; }
    void OnHideEnd() override { hooks += "hidden "; }
};

class MapMenu final : public SingleMenu<MapMenu> {};

// The templates name these types as strings, so they have to be registered before a template can
// create them.
REGISTER_TYPE(ShopMenu);
REGISTER_TYPE(MapMenu);

class Menus : public testing::Test {
protected:
    /// `basics` is added to those of the shop, whose body is 1080 by 2340.
    void Start(const std::string& basics = "")
    {
        // The tags are bits that follow the order of the manager's tag list: 2 is the second tag
        // alone, and the map's -1 is all of them. `basics` follows another key, so it must begin
        // with a comma, and a key that it repeats has to win over the one written here.
        WriteContent("Shop.template.json", R"({ "template": "UI/Menu", "components": {
            "MenuVisibility": { "InInvisibleList": true }, "CanvasGroup": {},
            "ShopMenu": { "Tags": 2, "basics": { "Body": "./Body", "OverrideCanvasGroup": ".")" +
                                               basics + "} } } }");
        WriteContent("Map.template.json", R"({ "template": "UI/Menu", "components": {
            "MapMenu": { "Tags": -1, "basics": { "Body": "./Body", "InstanceMode": "Managed",
                                                 "TransitionOut": { "type": "Wait", "duration": 1 } } } } })");
        manager = Spawn(R"({ "template": "UI/MenuManager", "components": {
            "MenuManager": { "_menusPrefabs": ["Shop", "Map"], "_menusTags": ["Hud", "Store"] } } })")
                      ->GetComponent<MenuManager>();
        // Asking for the instance creates the shop from its prefab, still inactive.
        shop = ShopMenu::Instance();
    }

    static Ref<Transitions::Transition> Make(const std::string& json)
    {
        static int count = 0;
        // A new path for each call keeps one transition's asset apart from the next.
        const std::string path = "Transition" + std::to_string(count++);
        WriteContent(path + ".asset.json", json);
        return Resources::Require<Transitions::Transition>(path);
    }

    /// Alpha, height above its place of rest, and scale.
    Vec3 Pose() const
    {
        const Body& body = *shop->basics.Body;
        return {body.GetCanvasGroup().Alpha(), body.GetRectTransform().AnchoredPosition().y,
                body.GetTransform().LocalScale().x};
    }

    const Vec3 atRest{1, 0, 1};
    Ref<MenuManager> manager;
    Ref<ShopMenu> shop;
};

TEST_F(Menus, RunTheirHooksAndCallbacksInOrder)
{
    Start();
    EXPECT_FALSE(shop->GetSceneObject().IsActiveSelf());
    // A callback given to Show waits for the menu to hide: it runs as the hide begins, before the
    // hide hook.
    shop->Show([&] { shop->hooks += "onHide "; });
    shop->Show([&] { ADD_FAILURE() << "It was already showing"; });
    EXPECT_EQ(shop->State(), States::Show);
    RunSeconds(0.5f);
    EXPECT_EQ(shop->TakeHooks(), "show shown ");

    shop->Hide([&] { shop->hooks += "callback "; });
    // A menu counts as displayed until its hiding has ended.
    EXPECT_TRUE(shop->IsDisplayed());
    RunSeconds(0.5f);
    EXPECT_EQ(shop->TakeHooks(), "onHide hide hidden callback ");
    EXPECT_FALSE(shop->GetSceneObject().IsActiveSelf());

    // Here the callback belongs to the showing itself and runs between the two show hooks, unlike
    // the one given to Show.
    shop->ShowImmediately([&] { shop->hooks += "callback "; });
    EXPECT_THAT(Pose(), IsNear(atRest));
    shop->HideImmediately();
    EXPECT_EQ(shop->TakeHooks(), "show callback shown hide hidden ");
}

TEST_F(Menus, EachBodyTransitionPosesInRealTime)
{
    struct Case {
        std::string json;
        // Poses at the beginning and at half a second. Distances are shares of the body's size, so
        // -1 starts 2340 below and is at -1170 half way. The scale's curve has a point at 1.5
        // there, so it overshoots, and the pop is at full size while its delayed fade is still at
        // 0.
        Vec3 start, halfWay;
    };
    const Case cases[] = {
        {R"("Fade", "_duration": 1)", {0, 0, 1}, {0.5f, 0, 1}},
        {R"("Move", "_duration": 1, "_from": [0, -1])", {1, -2340, 1}, {1, -1170, 1}},
        {R"("Scale", "_duration": 1, "_to": 1, "_curve": [[0, 0], [0.5, 1.5], [1, 1]])", {1, 0, 0}, {1, 0, 1.5f}},
        {R"("MoveAndFade", "_moveFadeProperties": { "MoveDuration": 1, "FromPosition": [0, 0.5] })",
         {0, 1170, 1},
         {1, 585, 1}},
        {R"("Pop", "_popProperties": { "FadeDelay": 0.75 })", {0, 0, 0}, {0, 0, 1}},
    };
    Start();
    Time::SetScale(0);
    for (const auto& [json, start, halfWay] : cases) {
        SCOPED_TRACE(json);
        const auto transition = Make(R"({ "type": )" + json + "}");
        shop->Show({}, false, transition);
        EXPECT_THAT(Pose(), IsNear(start, 0.01f));
        // The frames are a sixtieth of a second: 30 reach the middle, and 31 more pass the end of
        // one second.
        RunFrames(30);
        EXPECT_THAT(Pose(), IsNear(halfWay, 0.01f));
        EXPECT_EQ(shop->State(), States::Show);
        RunFrames(31);
        EXPECT_EQ(shop->State(), States::Shown);
        EXPECT_THAT(Pose(), IsNear(atRest));

        shop->Hide({}, transition);
        RunFrames(61);
        EXPECT_EQ(shop->State(), States::Hidden);
        EXPECT_THAT(Pose(), IsNear(start, 0.01f));
        // Hiding left the body in the start pose. The next transition may not touch the same
        // properties, so an alpha of 0 left by a fade would spoil its pose.
        transition->SetToTo(*shop);
    }
}

TEST_F(Menus, AnAnimatorTransitionSetsItsParameterAndWaitsInScaledTime)
{
    Start();
    const Ref<Animator> animator = shop->AddComponent<Animator>();
    animator->SetController(Resources::Require<AnimatorController>("Animation/Mob"));
    Time::SetScale(0);
    // The type is written in full because the engine has an Animator of its own, the component
    // added above.
    shop->Show({}, false, Make(R"({ "type": "PlinkardTools::Menus::Transitions::Animator",
                                    "parameterType": "Bool", "parameterName": "Move" })"));
    EXPECT_TRUE(animator->GetBool("Move"));
    // Game time stands still, so these frames must not bring the transition any nearer to its end.
    RunFrames(30);
    EXPECT_EQ(shop->State(), States::Show);
    Time::SetScale(1);
    RunFrames(20);
    EXPECT_EQ(shop->State(), States::Shown);
}

TEST_F(Menus, AnInterruptedTransitionNeverEndsAndLeavesTheBodyAtRest)
{
    Start(R"(, "TransitionOut": "UI/Transitions/SlideOut")");
    shop->Show();
    RunFrames(3);
    shop->HideImmediately();
    // Long enough for the interrupted transition to have ended, so a late "shown" would appear in
    // the hooks.
    RunSeconds(1);
    EXPECT_EQ(shop->TakeHooks(), "show hide hidden ");
    shop->ShowImmediately();
    EXPECT_THAT(Pose(), IsNear(atRest));

    shop->Hide();
    RunFrames(6);
    // Shown again before the slide out is over: "hidden" is never recorded, and the body must not
    // stay where the slide had taken it.
    shop->Show();
    RunSeconds(1);
    EXPECT_EQ(shop->TakeHooks(), "show shown hide show shown ");
    EXPECT_THAT(Pose(), IsNear(atRest));
}

TEST_F(Menus, OneWithNoBodyStillTakesTheTimeOfItsTransitionAndIsShown)
{
    Start(R"(, "Body": null, "TransitionIn": { "type": "Fade", "_duration": 1 })");
    ExpectLog("ShopMenu has no Body for its transition to animate", LogType::Warning);
    shop->Show();
    // With nothing to animate, the transition still lasts its full second, so the menu is still
    // being shown at 0.8 seconds and has been shown by 1.2.
    RunSeconds(0.8f);
    EXPECT_EQ(shop->State(), States::Show);
    RunSeconds(0.4f);
    EXPECT_EQ(shop->State(), States::Shown);
}

TEST_F(Menus, OneThatHidesAsItStartsToShowEndsHidden)
{
    Start();
    // Adds a call by target and method name, so that Hide runs from inside the start of Show.
    shop->events.OnShowStart.calls.push_back({shop, "Hide", ""});
    shop->Show();
    RunSeconds(1);
    EXPECT_EQ(shop->State(), States::Hidden);
}

TEST_F(Menus, ATransientOneIsMadeAnewEvenInTheFrameOfItsHide)
{
    Start(R"(, "InstanceMode": "Transient")");
    shop->Show();
    manager->HideAllMenusImmediately();
    // Asked for in the same frame as the hide, this must be a new menu and not the one on its way
    // out.
    const Ref<ShopMenu> next = ShopMenu::Instance();
    RunFrames();
    EXPECT_FALSE(shop);
    ASSERT_TRUE(next);
    EXPECT_EQ(manager->GetMenu("ShopMenu"), next);
}

TEST_F(Menus, HidingAllCallsBackOnceAfterTheSlowest)
{
    Start();
    int calls = 0;
    manager->HideAllMenus([&] { ++calls; });
    // With nothing displayed there is nothing to wait for, so the callback comes at once.
    EXPECT_EQ(calls, 1);
    shop->Show();
    MapMenu::Instance()->Show();
    manager->HideAllMenus([&] { ++calls; });
    // The shop is gone early, but the map's wait of one second holds the callback back until
    // between 0.9 and 1.1 seconds.
    RunSeconds(0.9f);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Menus, ASequenceShowsEachAsTheOneBeforeHides)
{
    Start();
    const Ref<MapMenu> map = MapMenu::Instance();
    manager->AddInSequence<MapMenu>();
    manager->AddInSequence(shop);
    manager->PlayMenusSequence();
    EXPECT_THAT(manager->ShownOrAlmostMenus(), ElementsAre(map));
    manager->HideThenUnload<MapMenu>();
    // The map is still hiding for a second, yet it no longer counts as shown, and the shop has
    // already taken its turn. The map is unloaded only once its hiding is over.
    EXPECT_THAT(manager->ShownOrAlmostMenus(), ElementsAre(shop));
    RunSeconds(1.1f);
    EXPECT_FALSE(map);
}

TEST_F(Menus, AreChosenByTagAndByTheInvisibleList)
{
    Start();
    const Ref<MapMenu> map = MapMenu::Instance();
    EXPECT_THAT(manager->MenusWithTag("Hud"), ElementsAre(map));
    EXPECT_THAT(manager->MenusWithTag("Store"), ElementsAre(shop, map));
    EXPECT_EQ(MenuTags::Choices().back(), MenuTags::Choice("Store", shop->Tags));
    ExpectLog("Unable to find Nope tag!");
    EXPECT_THAT(manager->MenusWithTag("Nope"), IsEmpty());

    manager->SetInvisibleMode(true);
    EXPECT_EQ(shop->basics.OverrideCanvasGroup->Alpha(), 0);
    // Only the shop's template puts it in the invisible list, so the map is left alone.
    EXPECT_FALSE(map->InvisibleMode());

    MenuTags::Create({"A", "B"});
    // Tags that exist already must not be replaced by those of a load.
    MenuTags::CreateFromLoad({"Unused"});
    EXPECT_THAT(manager->MenusTags(), ElementsAre("A", "B"));
}

TEST_F(Menus, MistakesAreLoggedAndChangeNothing)
{
    Start();
    ExpectLog("Unable to find prefab to instantiate Nope!");
    EXPECT_FALSE(manager->GetMenu("Nope"));
    ExpectLog("ShopMenu is already registered");
    EXPECT_FALSE(manager->LoadMenu<ShopMenu>());
    EXPECT_EQ(ShopMenu::Instance(), shop);

    // Held so that the last line can tell whether a second manager has brought down the feedback
    // that was already there.
    const auto feedback = Animations::UiFeedback::Instance();
    Spawn(R"({ "template": "UI/MenuManager" })");
    RunFrames();
    EXPECT_TRUE(feedback);
}

TEST_F(Menus, TheOverlayCameraIsStackedOnceOnEachScenesCamera)
{
    Start();
    // The main camera can be marked by its tag or by a component, and both must be found. Calling
    // twice for each shows that the overlay is not stacked again.
    for (const char* json : {R"({ "tag": "MainCamera", "components": { "Camera": {} } })",
                             R"({ "components": { "MainCameraTag": {} } })"}) {
        Scenes::Load("Scenes/Empty");
        RunFrames();
        const Ref<Camera> camera = Spawn(json)->GetComponent<Camera>();
        manager->StackedScreenSpaceCamera();
        manager->StackedScreenSpaceCamera();
        EXPECT_THAT(camera->stack, ElementsAre(shop->GetCanvas().GetCamera()));
    }
}

} // namespace
