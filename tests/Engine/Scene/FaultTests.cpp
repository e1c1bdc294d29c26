#include "support/Test.h"

#include "Engine/Core/System/Application.h"

namespace {

/// Where a snare throws from.
enum class Way { Update, Routine, Handler, Quit, NamingItsFile };

/// Rings in each update.
class Bell final : public Component {
public:
    static void Describe(TypeBuilder<Bell>&) {}

    Event<> Rung;

private:
    void OnUpdate() override { Rung.Raise(); }
};

/// Follows a reference that was never set, as broken content makes code do, in the way that the test has chosen.
/// Only the one on the object named `armed` does.
class Snare final : public Component {
public:
    static void Describe(TypeBuilder<Snare>& type) { type.Field("_pawn", &Snare::_pawn); }

    static inline Way way = Way::Update;
    static inline std::string armed;

private:
    bool IsArmed() const { return Name() == armed; }

    void OnStart() override
    {
        if (!IsArmed())
            return;
        if (way == Way::Routine)
            StartRoutine(ThrowSoon());
        if (way == Way::Handler)
            GetTransform().Parent()->GetComponent<Bell>()->Rung.Add(this, &Snare::Throw);
    }

    void OnUpdate() override
    {
        if (IsArmed() && way == Way::Update)
            Throw();
        // As a content fault met in play does.
        if (IsArmed() && way == Way::NamingItsFile)
            throw std::runtime_error(fmt::format("{}: Missing reference: the Transform was never set", ContentFile()));
    }

    void OnApplicationQuit() override
    {
        if (IsArmed() && way == Way::Quit)
            Throw();
    }

    Routine ThrowSoon()
    {
        co_await NextFrame{};
        Throw();
    }

    void Throw() { _pawn->Name(); }

    Ref<Transform> _pawn;
};

REGISTER_TYPE(Bell);
REGISTER_TYPE(Snare);

/// A trap whose spring comes from a template of its own, beside a part written in the trap's file.
Ref<SceneObject> SpawnTrap()
{
    WriteContent("Springs/Spring.template.json", R"({"components": {"Snare": {}}})");
    WriteContent("Trap.template.json", R"({"components": {"Bell": {}}, "children": [
        {"name": "Spring", "template": "Springs/Spring"}, {"name": "Plain", "components": {"Snare": {}}}]})");
    return Instantiate(Resources::Require<SceneObject>("Trap"));
}

struct Fault {
    const char* name;
    Way way;
    const char* armed;
    /// How the program ends.
    const char* reason;
};

class FaultsInGameCode : public testing::TestWithParam<Fault> {};

// The file named is the nearest one that the object came from; an event's handler is blamed, not the bell that rang.
TEST_P(FaultsInGameCode, EndTheProgramOnceWithTheContentFileOfTheObject)
{
    const auto [name, way, armed, reason] = GetParam();
    Snare::way = way;
    Snare::armed = armed;
    SpawnTrap();

    ExpectLog("Missing reference: the Transform was never set", LogType::Exception);
    RunUntil(&Application::IsQuitRequested, 1);
    EXPECT_EQ(Application::Failure(), reason);
}

INSTANTIATE_TEST_SUITE_P(
    , FaultsInGameCode,
    testing::Values(Fault{"AnUpdate", Way::Update, "Spring",
                          "Springs/Spring.template.json: Missing reference: the Transform was never set, at "
                          "Trap(Clone)/Spring (Snare)"},
                    Fault{"ARoutine", Way::Routine, "Spring",
                          "Springs/Spring.template.json: Missing reference: the Transform was never set, at "
                          "Trap(Clone)/Spring (Snare)"},
                    Fault{"AHandler", Way::Handler, "Spring",
                          "Springs/Spring.template.json: Missing reference: the Transform was never set, at "
                          "Trap(Clone)/Spring (Snare)"},
                    Fault{"OneThatNamesItsFile", Way::NamingItsFile, "Spring",
                          "Springs/Spring.template.json: Missing reference: the Transform was never set, at "
                          "Trap(Clone)/Spring (Snare)"},
                    Fault{"APartOfTheFile", Way::Update, "Plain",
                          "Trap.template.json: Missing reference: the Transform was never set, at Trap(Clone)/Plain "
                          "(Snare)"}),
    [](const auto& info) { return info.param.name; });

TEST(Faults, NameTheFileOfTheOriginalOfACopyWhereverItIsPut)
{
    const Ref<SceneObject> trap = SpawnTrap();
    EXPECT_EQ(trap->ContentFile(), "Trap.template.json");
    for (const auto& [part, file] :
         {std::pair{"Spring", "Springs/Spring.template.json"}, {"Plain", "Trap.template.json"}})
        EXPECT_EQ(Instantiate(Ref(trap->GetTransform().Find(part)->GetSceneObject()))->ContentFile(), file);
    EXPECT_EQ(SceneObject::Create("Loose")->ContentFile(), "");
}

TEST(Faults, WhileTheProgramShutsDownAreOnlyLogged)
{
    Snare::way = Way::Quit;
    Snare::armed = "Spring";
    SpawnTrap();
    RunFrames();

    ExpectLog("Missing reference: the Transform was never set", LogType::Exception);
    FrameLoop::Shutdown();
    EXPECT_EQ(Application::Failure(), "");
}

} // namespace
