/*
 * Drives the editors that the debugger overlay builds for a component's fields and methods. Knobs
 * describes one field for each kind of editor, together with methods whose parameters have
 * defaults, ranges or neither. The tests tap, drag and type in the overlay, then compare the
 * component's values with what the editor shows. Refused input must leave the component as it was.
 */
#include "Engine/UI/Controls/Dropdown.h"
#include "Engine/UI/Controls/Slider.h"
#include "PlinkardTools/MobileDebugger/Widgets/ColorPicker.h"
#include "support/TestOverlay.h"

using namespace PlinkardTools::MobileDebugger;

namespace {

// The values are out of order on purpose of the drop-down test: by value the names run Clear,
// Rain, Fog, unlike their order here.
enum class Weather { Rain = 5, Clear = 2, Fog = 9 };

class Knobs final : public Component {
public:
    // The arguments of Command and the type of the field decide the editor: a minimum and a
    // maximum give a slider, a single number gives a counter with that step, and no number leaves
    // the choice to the type. On a field, a name is the method to call after a change.
    static void Describe(TypeBuilder<Knobs>& type)
    {
        using Command = MobileDebugger::Command;
        type.Field("Speed", &Knobs::Speed).With(Command(0.0f, 25.0f));
        type.Field("Lives", &Knobs::Lives).With(Command(0, 10));
        type.Field("Gravity", &Knobs::Gravity).With(Command(0.5f));
        type.Field("Wave", &Knobs::Wave).With(Command(2));
        // A step or a range of the other kind of number does not count.
        type.Field("Seed", &Knobs::Seed).With(Command(0.5f));
        type.Field("Zoom", &Knobs::Zoom).With(Command(0, 10));
        type.Field("Motto", &Knobs::Motto).With(Command());
        type.Field("Lit", &Knobs::Lit).With(Command("OnLitChanged"));
        type.Field("Sky", &Knobs::Sky).With(Command());
        type.Field("Wind", &Knobs::Wind).With(Command());
        type.Field("Origin", &Knobs::Origin).With(Command());
        type.Field("Tint", &Knobs::Tint).With(Command());
        type.Field("Shade", &Knobs::Shade).With(Command());
        // A Range is separate from the editor's own numbers: this is still a counter with step 1,
        // but it stops at 1 and 3.
        type.Field("Crew", &Knobs::Crew).With(Command(1)).With(Range{1, 3});
        type.Field("Ration", &Knobs::Ration).With(Command()).With(Range{0, 2});
        // Registered so that the command on Lit can find it by name. It has no Command itself, so
        // it gets no editor.
        type.Method("OnLitChanged", &Knobs::OnLitChanged);
        type.Method("Stage", &Knobs::Stage)
            .Parameter("motto")
            .Parameter("lit", Value::Of(true))
            .Parameter("sky")
            .Parameter("wind")
            .Parameter("tint", Value::Of(Color::Blue))
            .With(Command("Sets several at once"));
        type.Method("Paint", &Knobs::Paint).Parameter("tint").With(Command());
        type.Method("Reseed", &Knobs::Reseed).Parameter("seed").With(Command());
        type.Method("Promote", &Knobs::Promote).Parameter("rank", {}, Range{1, 99}).With(Command());
    }

    float Speed = 5;
    int Lives = 9;
    float Gravity = 1;
    int Wave = 3;
    int Seed = 7;
    float Zoom = 1;
    std::string Motto = "Boo";
    bool Lit = false;
    Weather Sky = Weather::Fog;
    Vec2 Wind{1, 2};
    Vec3 Origin{1, 2, 3};
    Color Tint = Color::Red;
    Color Shade = Color::Black;
    int Crew = 2;
    float Ration = 1;
    int Rank = 1;
    int litChanges = 0;

private:
    void OnCreate() override { MobileDebugger::Subscribe(this); }
    void OnLitChanged() { ++litChanges; }
    void Paint(Color tint) { Tint = tint; }
    void Reseed(int seed) { Seed = seed; }
    void Promote(int rank) { Rank = rank; }

    void Stage(const std::string& motto, bool lit, Weather sky, Vec2 wind, Color tint)
    {
        // Both sides are tuples of references, so this assigns the five arguments to the five
        // fields.
        std::tie(Motto, Lit, Sky, Wind, Tint) = std::tie(motto, lit, sky, wind, tint);
    }
};

struct Editors : testing::Test {
    // Looks the editor up again on each call, so callers need not keep hold of it.
    SceneObject& Part(std::string_view field, const std::string& path) const
    {
        return overlay.PartOf(overlay.Reveal(field), "Body/" + path);
    }

    std::string Shown(std::string_view field, const std::string& path) const
    {
        return Part(field, path).GetComponentInChildren<Text>()->GetText();
    }

    SceneObject& Dialog(const std::string& path) const { return overlay.Part("ColorPicker/Dialog/" + path); }

    // Declared before the overlay, because members are built in this order and the component
    // should exist when the overlay starts.
    Ref<Knobs> knobs = Spawn<Knobs>();
    TestOverlay overlay;
};

} // namespace

TEST_F(Editors, ASliderSetsItsFieldAndFollowsItWithoutChangingIt)
{
    const SceneObject& track = Part("Speed", "Slider/Track");
    Drag(ScreenPointOf(track, {0.2f, 0.5f}), ScreenPointOf(track, {0.8f, 0.5f}));
    // 0.8 of the range from 0 to 25 is 20.
    EXPECT_NEAR(knobs->Speed, 20, 0.01f);
    EXPECT_EQ(Shown("Speed", "Current"), "20.0");

    // 0.37 of the range from 0 to 10 is 3.7, which an integer field takes as 4.
    Tap(ScreenPointOf(Part("Lives", "Slider/Track"), {0.37f, 0.5f}));
    EXPECT_EQ(knobs->Lives, 4);
    // The exact halves 2.5 and 7.5 become 2 and 8.
    for (const auto& [position, lives] : {std::pair{0.25f, 2}, {0.75f, 8}}) {
        Part("Lives", "Slider").GetComponent<Slider>()->SetValue(position);
        EXPECT_EQ(knobs->Lives, lives) << "halves go to the even neighbour";
    }

    // A value set from code may lie outside the slider's range. The slider stops at its end, 1,
    // and must not write 25 back into the field.
    knobs->Speed = 40;
    EXPECT_EQ(Part("Speed", "Slider").GetComponent<Slider>()->GetValue(), 1);
    EXPECT_EQ(knobs->Speed, 40);
}

TEST_F(Editors, ACounterStepsBothWaysAndAnIntegerNeverWraps)
{
    EXPECT_EQ(Shown("Gravity", "Backward"), "-0.5");
    Tap(Part("Gravity", "Forward"));
    EXPECT_EQ(knobs->Gravity, 1.5f);
    EXPECT_EQ(Shown("Gravity", "Current"), "1.5");

    Tap(Part("Wave", "Backward"));
    EXPECT_EQ(knobs->Wave, 1);
    // One below the maximum, a step of 2 would overflow, so the counter has to stop at the
    // maximum.
    knobs->Wave = std::numeric_limits<int>::max() - 1;
    Tap(Part("Wave", "Forward"));
    EXPECT_EQ(knobs->Wave, std::numeric_limits<int>::max());
}

TEST_F(Editors, ATextInputTakesWhatFitsItsFieldAndElseShowsTheFieldAgain)
{
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    };
    // The cases build on each other: after -12 is accepted, both refused texts bring -12 back. An
    // accepted number is shown as the field prints it, so 2.50 becomes 2.5, while the same kind of
    // input on Motto keeps its digits as text.
    for (const auto [field, typed, shown] : {Case{"Seed", "-12", "-12"},
                                             {"Seed", "abc", "-12"},
                                             {"Seed", "1.5", "-12"},
                                             {"Zoom", "2.50", "2.5"},
                                             {"Motto", "12", "12"}}) {
        overlay.Enter(Part(field, "Input"), typed);
        EXPECT_EQ(Shown(field, "Input"), shown) << typed;
    }
    EXPECT_EQ(knobs->Seed, -12);
    EXPECT_EQ(knobs->Zoom, 2.5f);
    EXPECT_EQ(knobs->Motto, "12");
}

TEST_F(Editors, AToggleFlipsItsFieldCallsTheNamedMethodAndSlidesWhileTimeStandsStill)
{
    const Transform& knob = Part("Lit", "Switch/Knob").GetTransform();
    for (const bool lit : {true, false}) {
        Tap(Part("Lit", "Switch"));
        RunSeconds(1);
        EXPECT_EQ(knobs->Lit, lit);
        EXPECT_EQ(Shown("Lit", "Switch"), lit ? "On" : "Off");
        EXPECT_NEAR(knob.LocalPosition().x, lit ? 47 : -47, 0.1f);
    }
    // The method named in the command runs once for each flip.
    EXPECT_EQ(knobs->litChanges, 2);
}

TEST_F(Editors, ADropDownOffersTheNamesInOrderOfValue)
{
    EXPECT_THAT(Part("Sky", "Drop").GetComponent<Dropdown>()->Options(), testing::ElementsAre("Clear", "Rain", "Fog"));
    overlay.Choose(overlay.Reveal("Sky"), "Rain");
    EXPECT_EQ(knobs->Sky, Weather::Rain);
}

TEST_F(Editors, AVectorChangesByTheAxis)
{
    overlay.Enter(Part("Wind", "Y"), "-4.5");
    overlay.Enter(Part("Origin", "Z"), "8");
    EXPECT_EQ(knobs->Wind, Vec2(1, -4.5f));
    EXPECT_EQ(knobs->Origin, Vec3(1, 2, 8));
    // The editor has a part for each of three axes and switches off the one that a Vec2 lacks.
    EXPECT_FALSE(Part("Wind", "Z").IsActiveSelf());
}

TEST_F(Editors, AColourIsTypedInThePickerAndGoesOnlyToTheFieldThatAskedLast)
{
    EXPECT_EQ(Shown("Tint", "Pick"), "#FF0000FF");
    Tap(Part("Tint", "Pick"));
    // The short form #FFF is white, so the code is written in black to stay readable; for the
    // black Shade below it is white.
    overlay.Enter(Dialog("Code"), "#FFF");
    const TextInput& code = *Dialog("Code").GetComponent<TextInput>();
    EXPECT_EQ(code.Label()->GetColor(), Color::Black);
    // Cancelling must leave Tint red. The same dialog then serves Shade, and validating there must
    // not reach Tint either.
    Tap(Dialog("Cancel"));

    Tap(Part("Shade", "Pick"));
    EXPECT_EQ(code.Label()->GetColor(), Color::White);
    overlay.Enter(Dialog("Code"), "#00FF00");
    // Text that is no colour is dropped and the last good code comes back.
    overlay.Enter(Dialog("Code"), "zz");
    EXPECT_EQ(code.GetText(), "#00FF00");
    Tap(Dialog("Validate"));

    EXPECT_EQ(knobs->Tint, Color::Red);
    EXPECT_EQ(knobs->Shade, Color::Green);
    EXPECT_EQ(Shown("Shade", "Pick"), "#00FF00FF");
}

TEST_F(Editors, AColourIsPickedFromUnderTheFinger)
{
    Tap(Part("Tint", "Pick"));
    const ColorPicker& picker = overlay->GetColorPicker();
    const SceneObject& palette = Dialog("Palette");

    FingerDown(ScreenPointOf(palette));
    // A single frame between press and release has to be enough for the colour to be picked.
    RunFrames();
    FingerUp();
    EXPECT_THAT(picker.GetColor(), IsNear(Color::Cyan, 0.05f)) << "even by the shortest of holds";
    EXPECT_TRUE(Dialog("Palette/Aim").IsActiveSelf());
    EXPECT_THAT(ScreenPointOf(Dialog("Palette/Aim")), IsNear(ScreenPointOf(palette), 0.1f));

    Tap(Dialog("Palettes").GetTransform().Child(2));
    // The drag starts just outside the left edge and ends a hair inside the far corner, where a
    // position rounded up would read past the last pixel.
    Drag(ScreenPointOf(palette, {-0.03f, 0.5f}), ScreenPointOf(palette, {0.9999f, 0.9999f}));
    Tap(Dialog("Validate"));
    EXPECT_EQ(knobs->Tint, Color::White) << "the last pixel of the greys, and not one beyond it";
}

TEST_F(Editors, AMethodIsCalledWithItsDefaultsOrWithWhatWasEntered)
{
    // Nothing has been entered yet. Defaults apply to lit and tint; the others fall back on the
    // word string for text, the lowest value for the enum and zero for the vector.
    overlay.Execute("Stage");
    EXPECT_EQ(std::tie(knobs->Motto, knobs->Lit, knobs->Sky, knobs->Wind, knobs->Tint),
              std::tuple("string", true, Weather::Clear, Vec2(0), Color::Blue));

    overlay.Enter(overlay.PartOf(overlay.Parameter("Stage", 0), "Body/Input"), "Hush");
    Tap(overlay.PartOf(overlay.Parameter("Stage", 1), "Body/Switch"));
    overlay.Choose(overlay.Parameter("Stage", 2), "Fog");
    // Just X is entered, so Y stays 0 and the argument is (3, 0).
    overlay.Enter(overlay.PartOf(overlay.Parameter("Stage", 3), "Body/X"), "3");
    overlay.Execute("Stage");
    EXPECT_EQ(std::tie(knobs->Motto, knobs->Lit, knobs->Sky, knobs->Wind),
              std::tuple("Hush", false, Weather::Fog, Vec2(3, 0)));

    ExpectLog("Paint needs a Color", LogType::Exception);
    overlay.Execute("Paint");
}

TEST_F(Editors, AMethodGivenTextThatIsNoNumberForANumberIsNotCalledAndTheLogSaysWhy)
{
    const auto input = [&](std::string_view method, int parameter, const std::string& part) -> SceneObject& {
        return overlay.PartOf(overlay.Parameter(method, parameter), "Body/" + part);
    };
    ExpectLog("Reseed was not run: for its seed, \"012abc\" is not a whole number", LogType::Warning);
    // The text begins with digits, but a number must take up the whole of it.
    overlay.Enter(input("Reseed", 0, "Input"), "012abc");
    overlay.Execute("Reseed");
    EXPECT_EQ(knobs->Seed, 7);

    ExpectLog("Stage was not run: for its wind, \"3x\" is not a number", LogType::Warning);
    overlay.Enter(input("Stage", 3, "Y"), "3x");
    overlay.Execute("Stage");
    // One bad argument stops the whole call, so the good ones are not applied either.
    EXPECT_EQ(knobs->Motto, "Boo");

    overlay.Enter(input("Reseed", 0, "Input"), "12");
    overlay.Execute("Reseed");
    EXPECT_EQ(knobs->Seed, 12);
}

TEST_F(Editors, AMethodGivenANumberOutsideTheRangeOfItsParameterIsNotCalledAndTheLogSaysWhy)
{
    SceneObject& input = overlay.PartOf(overlay.Parameter("Promote", 0), "Body/Input");
    // 0 and 100 lie just outside the limits. The last two do not fit even in 64 bits, and must
    // still be reported as out of range and not as something other than a number.
    for (const std::string typed : {"-5", "0", "100", "99999999999999999999", "-99999999999999999999"}) {
        ExpectLog(
            fmt::format("Promote was not run: for its rank, \"{}\" is out of range: it must be from 1 to 99", typed),
            LogType::Warning);
        overlay.Enter(input, typed);
        overlay.Execute("Promote");
        EXPECT_EQ(knobs->Rank, 1) << typed;
    }
    overlay.Enter(input, "99");
    overlay.Execute("Promote");
    EXPECT_EQ(knobs->Rank, 99);
}

TEST_F(Editors, AFieldWithARangeTakesNothingOutsideIt)
{
    // From 2 the three taps give 3, 3, 3, and the four taps back give 2, 1, 1, 1.
    for (int i = 0; i < 3; ++i)
        Tap(Part("Crew", "Forward"));
    EXPECT_EQ(knobs->Crew, 3);
    for (int i = 0; i < 4; ++i)
        Tap(Part("Crew", "Backward"));
    EXPECT_EQ(knobs->Crew, 1);

    // Typed values outside 0 to 2 are refused, not moved to the nearest limit: 2.5 leaves 1, not
    // 2. The limits themselves are allowed, as the 0 below shows.
    for (const char* typed : {"-1", "2.5", "1e9"}) {
        overlay.Enter(Part("Ration", "Input"), typed);
        EXPECT_EQ(knobs->Ration, 1) << typed;
        EXPECT_EQ(Shown("Ration", "Input"), "1") << typed;
    }
    overlay.Enter(Part("Ration", "Input"), "0");
    EXPECT_EQ(knobs->Ration, 0);
}

TEST_F(Editors, OnlyThoseOfMethodsOutliveTheirComponent)
{
    // Taken before the component goes, since the field's editor cannot be asked for its group
    // afterwards.
    const Ref<Minion> group = overlay.Reveal("Speed").GetMinion();
    Destroy(knobs);
    RunFrames(2);
    // The four are Stage, Paint, Reseed and Promote, the methods with a Command; the editors of
    // the fields are gone.
    EXPECT_THAT(group->Agents(), testing::SizeIs(4));
}

TEST_F(Editors, OneThatIsWatchedDocksAtTheBottomUntilItIsPutBack)
{
    Agent& editor = overlay.Reveal("Speed");
    const RectTransform& self = editor.Self();
    const auto placement = [&] { return std::pair(self.LocalPosition(), self.GetRect()); };
    const auto before = placement();

    editor.Watch();
    // The parent is read after Watch, so the width is measured against the place where the editor
    // is docked.
    EXPECT_EQ(self.Size(), Vec2(RectTransform::Of(*self.Parent()).Size().x - 50, 200));
    editor.UnWatch();
    EXPECT_EQ(placement(), before);
}
