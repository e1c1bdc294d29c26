/*
 * Checks the engine's hooks, component lookups, transforms and scene loads by what they leave
 * behind. Witness components append the hooks they receive to one shared string; a test runs
 * frames or requests a load, then compares that string, emptied at every read, with the exact
 * order expected. Reactions planted on a Witness let a test act from inside a hook. The scene
 * tests write small scene files first and then look at which Witness components remain.
 */
#include "support/Test.h"

#include "Engine/Core/System/Application.h"

namespace {

std::string journal;

/// Writes each hook into the journal, and then does what the test has set for it.
class Witness : public Component {
public:
    static void Describe(TypeBuilder<Witness>&) {}

    // Keyed by the hook names that Note is given, such as "update".
    std::map<std::string, Action> reactions;

private:
    void Note(const std::string& hook)
    {
        // Written before the reaction runs, so hooks that the reaction sets off appear after the
        // one that caused them.
        journal += fmt::format("{}.{} ", Name(), hook);
        // Taking the reaction out of the map before calling it makes it run once only, even if it
        // throws or brings on the same hook again.
        if (const Action reaction = std::exchange(reactions[hook], {}))
            reaction();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool) override { Note("focus"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }
};

// The order of -10 puts its hooks ahead of a plain Witness, and naming the base lets a lookup for
// Witness find it too.
struct EarlyWitness : Witness {
    static void Describe(TypeBuilder<EarlyWitness>& type)
    {
        type.Base<Witness>();
        type.ExecutionOrder(-10);
    }
};

struct Stepper : Component {
    static void Describe(TypeBuilder<Stepper>& type) { type.Requires<Witness>(); }
    void OnFixedUpdate() override { simulated += Time::Delta(); }

    // Sum of the deltas of the fixed steps, to be compared with the time that the frames were
    // given.
    float simulated = 0;
};

REGISTER_TYPE(Witness);
REGISTER_TYPE(EarlyWitness);

std::string Journal()
{
    // Empties the journal as it reads, so each expectation covers only the hooks since the last
    // call.
    return std::exchange(journal, {});
}

Ref<Witness> AddWitness(const std::string& name, Ref<Transform> parent = {})
{
    return SceneObject::Create(name, parent)->AddComponent<Witness>();
}

TEST(Lifecycle, HooksComeByExecutionOrderAndWaitForAnActiveObject)
{
    const Ref<SceneObject> root = Spawn(R"({"children": [
        {"name": "a", "components": {"Witness": {}}},
        {"name": "early", "components": {"EarlyWitness": {}}},
        {"name": "off", "components": {"Witness": {"enabled": false}}},
        {"name": "hidden", "active": false, "components": {"Witness": {}}}]})");
    // A disabled component is created but not enabled; one on an inactive object gets no hook at
    // all.
    EXPECT_EQ(Journal(), "early.create early.enable a.create a.enable off.create ");

    RunFrames();
    EXPECT_EQ(Journal(), "early.start a.start early.update a.update early.late a.late ");

    root->SetActive(false);
    RunFrames();
    root->SetActive(true);
    RunFrames();
    // Nothing is written while the root is inactive, and coming back brings enable but no second
    // start.
    EXPECT_EQ(Journal(), "early.disable a.disable early.enable a.enable early.update a.update early.late a.late ");

    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(true);
    // The repeated pause adds nothing. A disabled component still hears of a pause, as "off" does.
    EXPECT_EQ(Journal(), "early.pause a.pause off.pause ");

    FrameLoop::Shutdown();
    // Quit goes round by execution order, but destruction follows the order of the children, so
    // "a" goes before "early". "off" was never enabled and so gets no disable.
    EXPECT_EQ(Journal(), "early.quit a.quit off.quit a.disable a.destroy early.disable early.destroy off.destroy ");
}

TEST(Lifecycle, AHookMayDisableCreateDestroyOrThrowInTheMiddleOfAFrame)
{
    const Ref<Witness> a = AddWitness("a");
    const Ref<Witness> b = AddWitness("b");
    const Ref<Witness> c = AddWitness("c");
    RunFrames();
    Journal();
    // Runs inside a's update, before b and c have theirs: b loses its turn, "new" is created and
    // enabled on the spot, and "a" still gets its late update because Destroy waits for the end of
    // the frame.
    a->reactions["update"] = [&] {
        b->SetEnabled(false);
        AddWitness("new");
        Destroy(a->GetSceneObject());
        throw std::runtime_error("broken");
    };
    // Destruction that starts more destruction: a's end takes c along, and c's end puts a new
    // child under the dying "a", which must vanish in the same frame.
    a->reactions["destroy"] = [&] { Destroy(c); };
    c->reactions["destroy"] = [&] { AddWitness("orphan", a->GetTransform()); };

    ExpectLog("broken", LogType::Exception);
    RunFrames();
    EXPECT_EQ(Journal(), "a.update b.disable new.create new.enable c.update a.late c.late a.disable a.destroy "
                         "c.disable c.destroy orphan.create orphan.enable orphan.disable orphan.destroy ");
    // The frame runs to its end, which is the program's.
    EXPECT_EQ(Application::Failure(), "broken, at a (Witness)");
    EXPECT_TRUE(Application::IsQuitRequested());
    RunFrames();
    // "new" starts only in the frame after its creation, and b stays silent because it is still
    // disabled.
    EXPECT_EQ(Journal(), "new.start new.update new.late ");
    EXPECT_FALSE(a);
}

TEST(Lifecycle, RequiredComponentsComeFirstAndFixedStepsKeepUpWithTime)
{
    // Only Stepper is asked for; the journal shows that the Witness it requires was added with it.
    const Ref<Stepper> stepper = Spawn<Stepper>();
    EXPECT_EQ(Journal(), "Stepper.create Stepper.enable ");
    RunFrames();
    RunFrames(10, 0.1f);
    // Ten frames of 0.1 must come to 1 in total, however many fixed steps each frame was split
    // into.
    EXPECT_NEAR(stepper->simulated, 1, 1e-4f);
}

TEST(Lookups, FindSubclassesUpDownAndEverywhere)
{
    const Ref<SceneObject> root = Spawn(R"({"components": {"EarlyWitness": {}}, "children": [
        {"name": "hidden", "active": false, "components": {"Witness": {}}},
        {"name": "arm", "children": [{"name": "hand", "components": {"Witness": {}}}]}]})");
    const Ref<Transform> arm = root->GetTransform().Find("arm");

    // The arm has no Witness of its own, so the search climbs to the root and accepts the subclass
    // there.
    EXPECT_EQ(arm->GetComponentInParent<Witness>(), root->GetComponent<EarlyWitness>());
    EXPECT_EQ(arm->GetComponentInChildren<Witness>()->Name(), "hand");
    EXPECT_FALSE(arm->GetComponent<Witness>());
    // Counts the root's own EarlyWitness and the hand; the hidden one is left out unless inactive
    // objects are asked for, as below.
    EXPECT_EQ(root->GetComponentsInChildren<Witness>().size(), 2u);
    EXPECT_EQ(FindComponents<Witness>(Inactive::Include).size(), 3u);
}

TEST(Transform, FollowsItsParentsAndKeepsItsPlaceWhenGivenAnother)
{
    Transform& parent =
        Spawn(R"({"components": {"Transform": {"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2}},
        "children": [{"name": "first"}, {"name": "child", "components": {"Transform": {"position": [0, 0, 1]}}}]})")
            ->GetTransform();
    Transform& child = *parent.Find("child");
    // The local (0, 0, 1) is doubled by the scale, turned by 90 degrees onto the x axis as (2, 0,
    // 0), and moved by the parent's (1, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0, 0)));
    parent.SetPosition({0, 5, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 5, 0)));
    // A parent placed under its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    child.SetAsFirstSibling();
    EXPECT_EQ(parent.Find("first")->SiblingIndex(), 1);

    // Without a parent, local values equal world values, so the child must take over the scale of
    // 2 and the turn to the right that it had inherited.
    child.SetParent({});
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));

    parent.GetSceneObject().SetActive(false);
    child.SetParent(parent);
    // The world place (2, 5, 0) is put back into the parent's space: less (0, 5, 0), turned back
    // and halved, it is (0, 0, 1) again.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_FALSE(child.GetSceneObject().IsActiveInHierarchy());
}

// The place in the list is the build index: Yard is 0, Shore is 1, and 2 is the first that does
// not exist.
void WriteScenes()
{
    WriteContent("Scenes.asset.json", R"({"type": "SceneList", "scenes": ["Maps/Yard", "Maps/Shore"]})");
    WriteContent("Maps/Yard.scene.json", R"({"objects": [{"name": "yard", "components": {"Witness": {}}}]})");
    WriteContent("Maps/Shore.scene.json", R"({"objects": [{"name": "shore", "components": {"Witness": {}}}]})");
}

// Counts only after each wait, so the first frame reached adds the first one. The counter must
// outlive the routine.
Routine CountFrames(int* count)
{
    for (;; ++*count)
        co_await NextFrame{};
}

TEST(Scenes, AnUnloadTakesItsPendingWorkAlongAndMayBeFollowedAtOnceByTheSameLoad)
{
    WriteScenes();
    ASSERT_TRUE(Scenes::Load("Yard", LoadMode::Additive));
    const Ref<Witness> old = FindComponent<Witness>();
    int count = 0;
    Event<> event;
    event.Add(old.Get(), [&] { ++count; });
    old->StartRoutine(CountFrames(&count));
    old->Invoke("SetEnabled", 1);

    // Both are requested before any frame runs, so the load of the same scene is already waiting
    // when the unload is carried out.
    const auto unload = Scenes::UnloadAsync(0);
    const auto load = Scenes::LoadAsync(0, LoadMode::Additive);
    RunUntil([&] { return load->IsDone(); });
    // The routine may count until the unload happens, so the number is taken here; from now on
    // neither the routine nor the raised event may change it.
    const int countAtUnload = count;
    RunSeconds(2);
    event.Raise();

    EXPECT_EQ(unload->status, SceneOperation::Status::Succeeded);
    EXPECT_FALSE(old);
    EXPECT_EQ(count, countAtUnload);
    EXPECT_EQ(FindComponents<Witness>().size(), 1u);
    EXPECT_EQ(Scenes::Find("Maps/Yard"), load->scene);
}

TEST(Scenes, ASingleLoadWaitsForLeaveThenReplacesAllButWhatIsKept)
{
    WriteScenes();
    Scenes::Load(0);
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossLoads();

    const auto load = Scenes::LoadAsync("Shore");
    // Holds the finished load back, so the old scene stays in place however many frames pass.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneOperation::ReadyProgress);
    Journal();

    load->allowActivation = true;
    RunFrames();
    // The old scene gets its whole last frame before it is destroyed, and the new one is created
    // in that same frame but not yet started.
    EXPECT_EQ(Journal(), "yard.update yard.late yard.disable yard.destroy shore.create shore.enable ");
    EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
    EXPECT_TRUE(kept);
}

TEST(Scenes, ALoadThatFailsSaysSoAndChangesNothing)
{
    WriteScenes();
    // The first object is valid and the second is not, so a loader that built objects as it read
    // would leave an extra Witness behind.
    WriteContent("Maps/Bad.scene.json", R"({"objects": [{"components": {"Witness": {}}}, {"colour": 1}]})");
    Scenes::Load(0);

    ExpectLog("no scene with build index 2");
    EXPECT_FALSE(Scenes::Load(2));
    ExpectLog("Maps/Bad.scene.json: objects[1]: unknown member \"colour\"");
    ExpectLog("Maps/Gone.scene.json");
    for (const auto& operation : {Scenes::LoadAsync("Maps/Bad"), Scenes::PreloadAsync("Maps/Gone")}) {
        RunUntil([&] { return operation->IsDone(); });
        EXPECT_EQ(operation->status, SceneOperation::Status::Failed);
    }
    EXPECT_EQ(FindComponents<Witness>(Inactive::Include).size(), 1u);
    EXPECT_EQ(Scenes::Active().Name(), "Yard");
}

} // namespace
