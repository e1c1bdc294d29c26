/*
 * Writes small content files, loads them, and checks either the objects that result or the fault
 * that is reported. The types at the top give the reader something to fill: references, flags, a
 * polymorphic member, events, ranges and requirements. Most tests follow one path: WriteContent
 * stores JSON under a file name, a Resources call loads it by its short name along with what it
 * nests or refers to, and the result or message is compared. The last three tests instead lay
 * folders from the scratch folder over the game's content and look at warnings, refusals and the
 * paths found.
 */
#include "support/Test.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/JsonDocument.h"
#include "Engine/Reflection/EventList.h"
#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/Content/TreeReader.h"

#include <ranges>

namespace {

// Needed early because GateStyle and Gate refer to each other.
class Gate;

// The values are separate bits, so content can join them: "IRON|BONE" gives 1 | 2 = 3, a value
// with no enumerator of its own.
enum class Keyhole { NONE = 0, IRON = 1, BONE = 2 };

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the clone test
// needs. Content picks the derived kind by its "type" member.
struct Hinge {
    virtual ~Hinge() = default;
};

struct SpringHinge : Hinge {
    Ref<Transform> post;

    static void Describe(TypeBuilder<SpringHinge>& type)
    {
        type.Base<Hinge>();
        type.Field("post", &SpringHinge::post);
    }
};

struct GateStyle : Asset {
    Color color;
    float weight = 1;
    Ref<Gate> sample;

    static void Describe(TypeBuilder<GateStyle>& type)
    {
        type.Field("color", &GateStyle::color);
        type.Field("weight", &GateStyle::weight);
        type.Field("sample", &GateStyle::sample);
        type.Check(&GateStyle::CheckWeight);
    }

    // Judges the asset as a whole, so its fault carries the file's name but no field. Zero is
    // refused along with negative weights, and a style that leaves weight out passes with its
    // default of 1.
    void CheckWeight() const
    {
        if (weight <= 0)
            throw std::invalid_argument("a gate weighs something");
    }
};

class Gate : public Component {
public:
    static void Describe(TypeBuilder<Gate>& type)
    {
        type.Field("angle", &Gate::angle);
        type.Field("keyhole", &Gate::keyhole);
        type.Field("style", &Gate::style);
        type.Field("bars", &Gate::bars);
        type.Field("hinge", &Gate::hinge);
        type.Field("opened", &Gate::opened);
        // The parameter's default serves an event entry that gives no argument: invoking "Open"
        // that way sets the angle to 90.
        type.Method("Open", &Gate::Open).Parameter("degrees", Value::Of(90.0f));
    }

    void Open(float degrees) { angle = degrees; }

    float angle = 0;
    Keyhole keyhole = Keyhole::NONE;
    Ref<GateStyle> style;
    std::vector<Ref<Transform>> bars;
    std::shared_ptr<Hinge> hinge;
    EventList opened;
};

/// A record that content writes whole, or as the one number that matters.
struct Catch {
    static void Describe(TypeBuilder<Catch>& type)
    {
        // The range holds for both ways of writing, but the fault reads differently: {"depth": 4}
        // is reported at catch.depth, a bare 4 at catch itself.
        type.Field("depth", &Catch::depth).With(Range{0, 3});
        type.Shorthand(+[](const float& depth) { return Catch{depth}; });
    }

    float depth = 0;
};

/// Holds what must be there and the numbers that must be in range.
class Latch : public Component {
public:
    static void Describe(TypeBuilder<Latch>& type)
    {
        type.Field("bolt", &Latch::bolt).With(Required{});
        // For a list, Required asks for two things: at least one entry, and no entry that is null.
        type.Field("pins", &Latch::pins).With(Required{});
        type.Field("turns", &Latch::turns).With(Range{1, 5});
        // A range on a vector applies to each component and the fault names the one at odds, as
        // reach[1] or reach.x, depending on how the vector was written.
        type.Field("reach", &Latch::reach).With(Range{-10, 10});
        // Above leaves out its bound and AtLeast includes it: a rate of 0 is refused, a notch of 0
        // accepted.
        type.Field("rate", &Latch::rate).With(Range::Above(0));
        type.Field("notches", &Latch::notches).With(Range::AtLeast(0));
        type.Field("handle", &Latch::handle).With(Optional{});
        // The list itself may be empty, but an entry that is there must still be set.
        type.Field("spares", &Latch::spares).With(Optional{});
        type.Field("spring", &Latch::spring).With(Required{});
        // The name in content is a C++ keyword, so the member needs another.
        type.Field("catch", &Latch::latchCatch);
        type.Check(&Latch::Check);
    }

    // A rule across two fields, which no limit on a single field can express. FieldFault carries
    // the name of the field to blame. A rate of exactly 100 still passes without a handle.
    void Check() const
    {
        if (rate > 100 && !handle)
            throw Limits::FieldFault("handle", "must be set when rate is above 100");
    }

    Ref<Transform> bolt;
    std::vector<Ref<Transform>> pins;
    Ref<Transform> handle;
    std::vector<Ref<Transform>> spares;
    std::shared_ptr<Hinge> spring;
    int turns = 1;
    Vec2 reach;
    float rate = 1;
    std::vector<double> notches;
    Catch latchCatch;
};

/// A record that requires a reference, on a component that content may write without it.
struct Collar {
    static void Describe(TypeBuilder<Collar>& type) { type.Field("ring", &Collar::ring).With(Required{}); }

    Ref<Transform> ring;
};

// Puts no requirement on collar itself, yet the ring inside stays required even where content
// never mentions the collar.
class Leash final : public Component {
public:
    static void Describe(TypeBuilder<Leash>& type) { type.Field("collar", &Leash::collar); }

    Collar collar;
};

REGISTER_TYPE(Latch);
REGISTER_TYPE(Leash);
REGISTER_TYPE(SpringHinge);
REGISTER_TYPE(GateStyle);
REGISTER_TYPE(Gate);

// The two files refer to each other, Iron by its sample and Gate by its style, so loading either
// has to cope with the circle. In the paths, "./Post" starts at the object itself, "/" is the root
// of the template, and ".#Gate" is the Gate component on the same object.
void WriteGate()
{
    WriteContent("Iron.asset.json", R"({"type": "GateStyle", "color": "#FF000080", "weight": 5, "sample": "Gate"})");
    WriteContent("Gate.template.json", R"({
        "components": {"Gate": {"angle": 10, "keyhole": "IRON|BONE", "style": "Iron", "bars": ["./Post/Bar", "/"],
                                "hinge": {"type": "SpringHinge", "post": "./Post"},
                                "opened": [{"target": ".#Gate", "method": "Open"},
                                           {"target": "./Post", "method": "SetActive", "argument": "false"}]}},
        "children": [{"name": "Post", "children": [{"name": "Bar"}]}]})");
}

TEST(Content, ACloneHasItsOwnInnerReferencesAndSharesTheOuterOnes)
{
    WriteGate();
    const Ref<Gate> original = Resources::Require<Gate>("Gate");
    const Ref<Gate> gate = Instantiate(original);
    Transform& root = gate->GetTransform();

    EXPECT_EQ(gate->Name(), "Gate(Clone)");
    EXPECT_EQ(gate->keyhole, Keyhole{3});
    // References to objects inside the template now lead to the clone's own objects, in the order
    // written.
    EXPECT_THAT(gate->bars, testing::ElementsAre(root.Find("Post/Bar"), Ref(root)));
    EXPECT_EQ(dynamic_cast<SpringHinge&>(*gate->hinge).post, root.Find("Post"));
    EXPECT_EQ(gate->style, Resources::Require<GateStyle>("Iron"));
    // The style is shared and not copied, so its sample still leads to the template's gate and not
    // to the clone.
    EXPECT_EQ(gate->style->sample, original);

    // The first entry has no argument and uses the default of 90; the second hands over "false" as
    // text, which SetActive receives as a bool.
    gate->opened.Invoke();
    EXPECT_EQ(gate->angle, 90);
    EXPECT_FALSE(root.Find("Post")->GetSceneObject().IsActiveSelf());
    // The clone's event was aimed at the clone, so the template keeps its 10.
    EXPECT_EQ(original->angle, 10);
    EXPECT_FALSE(original->IsActiveAndEnabled());

    // The copy goes beneath a child of the very gate being copied, and must not contain itself:
    // root, Post and Bar make 3. Post was switched off above, hence Inactive::Include.
    EXPECT_EQ(Instantiate(gate, root.Find("Post"))->GetComponentsInChildren<Transform>(Inactive::Include).size(), 3u);
}

TEST(Content, ANestedTemplateOrABaseAssetKeepsWhatIsNotOverridden)
{
    WriteGate();
    WriteContent("Light.asset.json", R"({"basedOn": "Iron", "weight": 2})");
    // The first child has no name and keeps the template's, Gate. In the second, a child named
    // "Post/Bar" reaches into the nested template and changes the object there, giving it a tag
    // and a new child, Crow.
    Transform& yard = Spawn(R"({"children": [
        {"template": "Gate", "components": {"Gate": {"style": "Light"}}},
        {"name": "Back", "template": "Gate",
         "components": {"Gate": {"bars": ["/Gate/Post"], "style": {"basedOn": "Light", "color": [0, 0, 1]}}},
         "children": [{"name": "Post/Bar", "tag": "Rusty", "children": [{"name": "Crow"}]}]}]})")
                          ->GetTransform();
    const Ref<Gate> front = yard.Find("Gate")->GetComponent<Gate>();
    const Ref<Gate> back = yard.Find("Back")->GetComponent<Gate>();

    EXPECT_EQ(front->angle, 10);
    // A "/" written in the nested template still means that template's root, not the yard.
    EXPECT_EQ(front->bars.at(1), yard.Find("Gate"));
    EXPECT_EQ(front->style->color.ToHexRgba(), "FF000080");
    // "/Gate/Post" was written in the outer content and so starts at the yard. It also shows that
    // an overriding list replaces the old one: the template had two bars.
    EXPECT_THAT(back->bars, testing::ElementsAre(yard.Find("Gate/Post")));
    // The weight comes from Light, while the style written in place changes only the colour.
    EXPECT_EQ(back->style->weight, 2);
    EXPECT_EQ(back->style->color, Color::Blue);
    EXPECT_EQ(yard.Find("Back/Post/Bar/Crow")->Parent()->GetSceneObject().Tag(), "Rusty");
}

TEST(Content, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind)
{
    // Nests Bad, so that a Bad that nests Loop closes the circle.
    WriteContent("Loop.template.json", R"({"children": [{"template": "Bad"}]})");
    WriteContent("Weightless.asset.json", R"({"type": "GateStyle", "weight": 0})");
    WriteContent("Circular.asset.json", R"({"basedOn": "Circular"})");
    // The fields go inside a Gate on a child named A, so every such fault starts with the path
    // kept in gate below.
    const auto withGate = [](std::string_view fields) {
        return fmt::format(R"({{"children": [{{"name": "A", "components": {{"Gate": {{{}}}}}}}]}})", fields);
    };
    const std::string gate = "Bad.template.json: children[A].components.Gate";
    const auto repeat = [](std::string_view text, std::size_t count) {
        std::string repeated;
        for (std::size_t i = 0; i < count; ++i)
            repeated += text;
        return repeated;
    };
    // Puts the index into each copy, which keeps the member names distinct. The pattern is only
    // known at run time, hence fmt::runtime.
    const auto numbered = [](std::string_view pattern, std::size_t count) {
        std::string each;
        for (std::size_t i = 0; i < count; ++i)
            each += fmt::format(fmt::runtime(pattern), i);
        return each;
    };
    // The last use is written apart from the others because JSON allows no trailing comma; count
    // must be at least 1, or count - 1 wraps around.
    const auto uses = [&](std::string_view path, std::size_t count) {
        return fmt::format(R"({{"children": [{}{{"template": "{}"}}]}})",
                           repeat(fmt::format(R"({{"template": "{}"}},)", path), count - 1), path);
    };
    // Each nested afresh: 10 uses of a thousand children come to 10011 objects, three such to more than the most.
    WriteContent("Thousand.template.json", fmt::format(R"({{"children": [{}{{}}]}})", repeat("{},", 999)));
    // For three uses of Tens, the root and two whole Tens make 20023. The third Tens adds its root
    // and nine whole Thousands, 29033, and the last Thousand's own root makes 29034. Its child 0
    // is then number 29035 and child 966 number 30001, the first past the limit and the place that
    // the fault names.
    WriteContent("Tens.template.json", uses("Thousand", 10));
    std::string gates = R"("Gate": {})";
    // The first component of a kind goes by its plain name, so the numbers start at 2. With its
    // 999 gates and the object itself, one use counts 1000; the root and 30 uses make 30001, which
    // is reached at the very last gate.
    for (int ordinal = 2; ordinal <= 999; ++ordinal)
        gates += fmt::format(R"(, "Gate#{}": {{}})", ordinal);
    WriteContent("Gates.template.json", fmt::format(R"({{"components": {{{}}}}})", gates));
    // Each use copies its tag: four of a little over a mebibyte come to more than the most.
    const std::string tagged = fmt::format(R"({{"tag": "{}", "children": [{{}}]}})", std::string(1 << 20, 'x'));
    WriteContent("Tagged.template.json", tagged);
    // Each row holds the text of Bad.template.json and words from the fault it must cause. Rows
    // built with withGate go wrong inside the component; the others concern the template as a
    // whole, its size or what it nests.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Gait": {}}})", "Bad.template.json: components.Gait: unknown type"},
        {R"({"components": {"GateStyle": {}}})", "components.GateStyle: GateStyle is not a component"},
        {R"({"layer": 40, "components": {}})", "Bad.template.json: layer: layer 40"},
        {R"({"name": "Husk"})", "Bad.template.json: a template holds components, children or a template"},
        {R"({"children": [)", "Bad.template.json: parse error at line 1"},
        {std::string(100'000, '['), "Bad.template.json: nested more than"},
        {fmt::format("[{}0]", repeat("0,", JsonMostValues)), "Bad.template.json: it holds more than 1000000 values"},
        {fmt::format(R"({{{}"name": "A"}})", numbered(R"("m{}": 0,)", JsonMostMembers)),
         "Bad.template.json: an object holds more than 1000 members"},
        {fmt::format(R"({{"children": [{}{{}}]}})", repeat("{},", TreeReader::MostChildren)),
         "Bad.template.json: children: holds 1001 entries, and may hold at most 1000"},
        {withGate(fmt::format(R"("bars": [{}"."])", repeat(R"(".",)", MostItems::Default))),
         gate + ".bars: holds 1001 entries, and may hold at most 1000"},
        {R"({"template": "Loop"})", "Loop.template.json: children[0].template: the template Bad contains itself"},
        {uses("Tens", 3), "Bad.template.json: comes to more than 30000 objects and components with what it nests, the "
                          "most that one template or scene may, by way of Tens.template.json to "
                          "Thousand.template.json: children[966]"},
        // An object with its transform and 999 more components.
        {uses("Gates", 30), "Bad.template.json: comes to more than 30000 objects and components with what it nests, "
                            "the most that one template or scene may, at Gates.template.json: components.Gate#999"},
        {uses("Tagged", 4),
         fmt::format("Bad.template.json: is built from more than 4 MiB of templates, each counted as often as it is "
                     "nested, the most that one template or scene may; the last, Tagged.template.json, holds {} "
                     "bytes, at children[3].template",
                     tagged.size())},
        {R"({"template": "Nowhere"})", "Bad.template.json: template: there is no SceneObject"},
        {withGate(R"("angel": 1)"), gate + ": Gate has no field \"angel\""},
        {withGate(R"("angle": "wide")"), gate + ".angle: expected a number"},
        {withGate(R"("keyhole": "GOLD")"), gate + ".keyhole: Keyhole has no value"},
        {withGate(R"("bars": [".", "./Bar"])"), gate + ".bars[1]: there is no object at"},
        {withGate(R"("style": "Gold")"), gate + ".style: there is no GateStyle at \"Gold\""},
        {withGate(R"("style": "Circular")"), "Circular.asset.json is based on itself"},
        {withGate(R"("style": "Weightless")"), "Weightless.asset.json: a gate weighs something"},
        {withGate(R"("hinge": {"type": "Gate"})"), gate + ".hinge: Gate is not a kind of Hinge"},
        {withGate(R"("opened": [{"target": ".", "method": "Shut"}])"), gate + ".opened[0]: SceneObject has no method"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("Bad.template.json", text);
        // Has to come before the load, during which the fault is logged.
        ExpectLog(message);
        // Load reports a fault through the log and returns an empty reference. Each row rewrites
        // the same file, so a refused template must be read afresh the next time.
        EXPECT_FALSE(Resources::Load<SceneObject>("Bad")) << message;
        // Whatever was built before the fault must be gone again from the scene that holds
        // templates.
        EXPECT_TRUE(Scenes::Templates().Roots().empty()) << message;
    }
    // An asset that does not exist gives an empty reference too, with no fault expected in the
    // log.
    EXPECT_FALSE(Resources::Load<GateStyle>("Absent"));
}

TEST(Content, ATemplateMayComeToTheMostObjectsWithWhatItNestsAndNoMore)
{
    // A thousand children and their parent.
    constexpr std::size_t Thousand = 1001;
    // One child is there already, so the loop from 2 up to 1000 adds the other 999.
    std::string thousand = "{}";
    for (std::size_t i = 2; i < Thousand; ++i)
        thousand += ", {}";
    WriteContent("Thousand.template.json", fmt::format(R"({{"children": [{}]}})", thousand));
    // The root, as many of Thousand as fit, and single objects up to the most, the last of them named.
    const std::size_t uses = (TreeReader::MostObjects - 2) / Thousand;
    std::string children;
    for (std::size_t i = 0; i < uses; ++i)
        children += R"({"template": "Thousand"}, )";
    // Fills the rest with 29998 - 29029 = 969 single objects. The root, 29029, 969 and Last make
    // exactly 30000.
    for (std::size_t i = 0; i < TreeReader::MostObjects - 2 - uses * Thousand; ++i)
        children += "{}, ";
    WriteContent("Full.template.json", fmt::format(R"({{"children": [{}{{"name": "Last"}}]}})", children));
    // One more unnamed child before Last pushes Last to number 30001, so the fault can be
    // recognised by name.
    WriteContent("Over.template.json", fmt::format(R"({{"children": [{}{{}}, {{"name": "Last"}}]}})", children));

    const Ref<SceneObject> full = Resources::Load<SceneObject>("Full");
    // An ASSERT, since the next line goes through the reference.
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetComponentsInChildren<Transform>(Inactive::Include).size(), TreeReader::MostObjects);
    ExpectLog("Over.template.json: comes to more than 30000 objects and components with what it nests, the most that "
              "one template or scene may, at children[Last]");
    EXPECT_FALSE(Resources::Load<SceneObject>("Over"));
}

TEST(Content, AFaultDeepInContentNamesItsPlaceAndTheOneThatLedToItEachFileOnce)
{
    // Outer leads to Top, whose style written in place leads to Broken.
    WriteContent("Broken.template.json", R"({"components": {"Gate": {"angle": "wide"}}})");
    WriteContent("Top.template.json",
                 R"({"components": {"Gate": {"style": {"type": "GateStyle", "sample": "Broken"}}}})");
    WriteContent("Outer.asset.json", R"({"type": "GateStyle", "sample": "Top"})");
    try {
        // Unlike Load, Find lets the fault out as a ContentError, so its full text can be
        // compared.
        Resources::Find<GateStyle>("Outer");
        ADD_FAILURE() << "Outer was loaded";
    } catch (const ContentError& error) {
        // The text names Broken, where the fault lies, and Top, which led there, but not Outer.
        // The style written in place belongs to Top's own file, so the path simply runs on through
        // it.
        EXPECT_STREQ(error.what(), "Top.template.json: components.Gate.style.sample: Broken.template.json: "
                                   "components.Gate.angle: expected a number, found \"wide\"");
    }
}

TEST(Content, ANumberOutOfRangeOrAMissingRequiredValueIsRefusedWhereItIsWritten)
{
    // Meets every requirement by itself, so a row that builds on it fails only for the field it
    // changes.
    WriteContent("Latch.template.json", R"({"components": {"Latch": {"bolt": "./Bolt", "pins": ["./Bolt"],
                                                                 "spring": {"type": "SpringHinge"}}},
                                           "children": [{"name": "Bolt"}]})");
    // Bad only nests this one and writes nothing about the bolt, so the fault must name this file.
    WriteContent("Loose.template.json", R"({"template": "Latch", "components": {"Latch": {"bolt": null}}})");
    // Valid by itself, as a rate of 1 asks for no handle. When Bad nests it and raises the rate to
    // 101, the blame goes to this file, which wrote the null handle.
    WriteContent("Unhandled.template.json",
                 R"({"template": "Latch", "components": {"Latch": {"handle": null, "rate": 1}}})");
    const auto latch = [](std::string_view fields) {
        return fmt::format(R"({{"template": "Latch", "components": {{"Latch": {{{}}}}}}})", fields);
    };
    const std::string place = "Bad.template.json: components.Latch";
    // The largest int, 2147483647, fits the field's type, so it is the range of 1 to 5 that
    // refuses it. The rows for bolt, pins and spring show that null and an empty list count as
    // missing just as an absent field does.
    const std::pair<std::string, std::string> cases[] = {
        {latch(R"("turns": 0)"), place + ".turns: expected a number from 1 to 5, found 0"},
        {latch(R"("turns": 2147483647)"), place + ".turns: expected a number from 1 to 5, found 2147483647"},
        {latch(R"("reach": [0, 1e30])"), place + ".reach[1]: expected a number from -10 to 10, found 1e+30"},
        {latch(R"("reach": {"x": -11})"), place + ".reach.x: expected a number from -10 to 10, found -11"},
        {latch(R"("rate": 0)"), place + ".rate: expected a number above 0, found 0"},
        {latch(R"("notches": [1, -1e-9])"), place + ".notches[1]: expected a number at least 0, found -1e-09"},
        {latch(R"("catch": {"depth": 4})"), place + ".catch.depth: expected a number from 0 to 3, found 4"},
        {latch(R"("catch": 4)"), place + ".catch: its depth must be a number from 0 to 3, not 4"},
        {latch(R"("bolt": null)"), place + ": bolt must be set"},
        {latch(R"("pins": [])"), place + ": pins must not be empty"},
        {latch(R"("pins": ["./Bolt", null])"), place + ": pins[1] must be set"},
        {latch(R"("spares": ["./Bolt", null])"), place + ": spares[1] must be set"},
        {latch(R"("spring": null)"), place + ": spring must be set"},
        {R"({"components": {"Latch": {"pins": ["."], "spring": {"type": "SpringHinge"}}}})",
         place + ": bolt must be set"},
        {R"({"template": "Loose"})", "Loose.template.json: components.Latch: bolt must be set"},
        {latch(R"("rate": 101)"), place + ": handle must be set when rate is above 100"},
        {R"({"template": "Unhandled", "components": {"Latch": {"rate": 101}}})",
         "Unhandled.template.json: components.Latch: handle must be set when rate is above 100"},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("Bad.template.json", text);
        ExpectLog(message);
        EXPECT_FALSE(Resources::Load<SceneObject>("Bad")) << message;
    }
    // A record that the file leaves out, or writes in part, still holds what it requires.
    const std::pair<std::string, std::string> leashes[] = {
        {R"({"components": {"Leash": {}}})", "Bad.template.json: components.Leash: collar.ring must be set"},
        {R"({"components": {"Leash": {"collar": {}}}})",
         "Bad.template.json: components.Leash.collar: ring must be set"},
    };
    // The place differs with what was written: without a collar the fault lies at the component
    // and spells out collar.ring, while an empty collar is itself the place and only ring is
    // missing.
    for (const auto& [text, message] : leashes) {
        WriteContent("Bad.template.json", text);
        ExpectLog(message);
        EXPECT_FALSE(Resources::Load<SceneObject>("Bad")) << message;
    }
    WriteContent("Leashed.template.json", R"({"components": {"Leash": {"collar": {"ring": "."}}}})");
    EXPECT_TRUE(Resources::Load<SceneObject>("Leashed"));

    // Every number sits on the edge of its range, or just above it for rate, and the optional
    // fields are null or empty. All of it must be accepted.
    WriteContent(
        "Bad.template.json",
        latch(
            R"("turns": 5, "reach": [-10, 10], "rate": 1e-9, "notches": [0], "handle": null, "spares": [], "catch": 3)"));
    EXPECT_TRUE(Resources::Load<SceneObject>("Bad"));
}

TEST(Content, AnOverlaysFileThatItsPlaceKeepsFromBeingReadIsNamedWithWhatItSeemsMeantFor)
{
    struct Case {
        std::string file;
        /// Empty for a file in its place, or one that the game would not take for its own.
        std::string meantFor;
        /// Another file of the overlay, in its place.
        std::string alongside = {};
    };
    // Misplacement is seen in letter case, in the file's ending, or in an extra folder around the
    // game's own. Mine.asset.json matches no file of the game, so only its folder, waves, can be
    // pointed out. New files in the game's folders, files that are not content and those under
    // .git draw no warning.
    const Case cases[] = {
        {"mobs/Walker.asset.json", "the game's file is Mobs/Walker.asset.json"},
        {"Mobs/walker.asset.JSON", "the game's file is Mobs/Walker.asset.json"},
        {"content/Mobs/Walker.asset.json", "the game's file is Mobs/Walker.asset.json"},
        {"imps/mobs/Library.asset.json", "the game's file is Mobs/Library.asset.json"},
        {"imps/Mobs/Walker.asset.json", "the game's file is Mobs/Walker.asset.json", "README.md"},
        // A folder of the mod's own, beside the game's folders, holds what the mod's lists name.
        {"Imps/Mobs/Walker.asset.json", "", "Mobs/Library.asset.json"},
        {"sprites/UI.png", "the game's file is Sprites/UI.png"},
        {"Levels/waves/Mine.asset.json", "the game's folder is Levels/Waves"},
        {"Mobs/Walker.asset.json", ""},
        {"Mobs/Imp.asset.json", ""},
        {"Mine/Copy.scene.json", ""},
        {"Sprites/Imp.png", ""},
        {"README.md", ""},
        {"mobs/README.md", ""},
        {".git/Mobs/Walker.asset.json", ""},
    };
    int row = 0;
    for (const auto& [file, meantFor, alongside] : cases) {
        // Each row gets a folder of its own, so files from earlier rows cannot affect the warning.
        const std::filesystem::path overlay = ScratchFolder() / std::to_string(++row);
        Files::Write(overlay / file, "{}");
        if (!alongside.empty())
            Files::Write(overlay / alongside, "{}");
        // The log still holds what earlier rows wrote; only entries added from here on belong to
        // this overlay.
        const std::size_t before = LoggedEntries().size();
        AddContentOverlay(overlay);

        std::vector<std::string> warnings;
        for (const LogEntry& entry : LoggedEntries() | std::views::drop(before))
            warnings.push_back(entry.message);
        std::vector<std::string> expected;
        if (!meantFor.empty())
            expected.push_back(fmt::format("{} is never read: {}", (overlay / file).string(), meantFor));
        // Compares whole lists, so a needless warning or a second one fails as well as a missing
        // one.
        EXPECT_EQ(warnings, expected) << file;
    }
}

TEST(Content, AnOverlayFolderThatCannotBeListedOrSearchedIsRefusedNamingIt)
{
    namespace fs = std::filesystem;
    const fs::path overlay = ScratchFolder() / "over";
    const fs::path mobs = overlay / "Mobs";
    Files::Write(mobs / "Walker.asset.json", "{}");
    const std::string refusal = fmt::format("Cannot read {}: Permission denied", mobs.string());
    // Root may read any folder whatever its permissions, so the refusals below would not come
    // while the test runs with its powers.
    GiveUpRootsPowers();
    // Read permission alone lists names but does not allow reaching the files, and execute
    // permission alone does the reverse. Neither is enough, so all three modes are refused.
    for (const fs::perms mode : {fs::perms::none, fs::perms::owner_read, fs::perms::owner_exec}) {
        fs::permissions(mobs, mode);
        EXPECT_THAT([&] { AddContentOverlay(overlay); }, testing::ThrowsMessage<UnreadableFile>(refusal));
    }

    // One that becomes so once laid over is not passed over for the game's own file, which the modder replaced.
    fs::permissions(mobs, fs::perms::owner_all);
    // Succeeds now that the folder can be read again, which sets up the later loss of access.
    AddContentOverlay(overlay);
    fs::permissions(mobs, fs::perms::none);
    // The fault now arises from looking up a file, so it is a ContentError that puts the file's
    // name before the same refusal.
    EXPECT_THAT([] { Resources::FindFile("Mobs/Walker.asset.json"); },
                testing::ThrowsMessage<ContentError>("Mobs/Walker.asset.json: " + refusal));
    EXPECT_FALSE(Resources::FindFile("Scenes.asset.json").empty()) << "Its other folders were kept from the game";
    // Without these permissions the folder's contents could be neither listed nor deleted.
    fs::permissions(mobs, fs::perms::owner_all);
}

TEST(Content, AnOverlaysLinkToNothingIsRefusedNamingItAndOneThatLeadsSomewhereIsRead)
{
    namespace fs = std::filesystem;
    struct Case {
        /// The link, in the overlay, and what it leads to.
        std::string link;
        // A relative target counts from the folder that holds the link: "../Real.asset.json" in
        // Mobs leads to the file beside Mobs.
        std::string target;
        /// Empty where the link leads to the file.
        std::string refusal;
    };
    const Case cases[] = {
        {"Mobs/Walker.asset.json", "../Elsewhere/Walker.asset.json",
         "Cannot read {}/Mobs/Walker.asset.json: it is a link to ../Elsewhere/Walker.asset.json, which does not exist"},
        {"Mobs", "Elsewhere", "Cannot read {}/Mobs: it is a link to Elsewhere, which does not exist"},
        {"Mobs/Walker.asset.json", "../Real.asset.json", ""},
        {"Mobs", "RealMobs", ""},
    };
    int row = 0;
    for (const auto& [link, target, refusal] : cases) {
        const fs::path overlay = ScratchFolder() / std::to_string(++row);
        // Both real targets are there in every row, so whether a link leads anywhere depends on
        // its target alone.
        Files::Write(overlay / "Real.asset.json", "{}");
        Files::Write(overlay / "RealMobs/Walker.asset.json", "{}");
        // For a link inside Mobs this makes Mobs a real folder; for a link named Mobs it is just
        // the overlay, leaving the name free. The link can then be made even if its target does
        // not exist.
        fs::create_directories((overlay / link).parent_path());
        fs::create_symlink(target, overlay / link);
        // A link to nothing does not stop the overlay from being added; the refusal comes once the
        // file is looked up.
        AddContentOverlay(overlay);
        if (refusal.empty()) {
            // The path found is the one through the link, not that of the target.
            EXPECT_EQ(Resources::FindFile("Mobs/Walker.asset.json"), overlay / "Mobs/Walker.asset.json") << link;
        } else {
            // The refusal has a gap for the overlay's path, which differs from row to row, and is
            // filled in here.
            EXPECT_THAT([] { Resources::FindFile("Mobs/Walker.asset.json"); },
                        testing::ThrowsMessage<ContentError>("Mobs/Walker.asset.json: " +
                                                             fmt::format(fmt::runtime(refusal), overlay.string())))
                << link;
        }
        // A file that the overlay lacks is still the game's own.
        EXPECT_FALSE(Resources::FindFile("Scenes.asset.json").empty()) << link;
    }
}

} // namespace
