/*
 * Drives the controls of a gallery menu by taps and direct calls, and checks what they animate,
 * play and report. The fixture shows the menu first and finds its controls by path. The last two
 * tests need no fixture: one measures the safe area on a screen half the size of the canvas, the
 * other compares built rich text with the expected strings.
 */
#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "PlinkardTools/MenuManager/Utils/InputDownOverGraphic.h"
#include "PlinkardTools/MenuManager/Utils/OnOffButtons.h"
#include "PlinkardTools/MenuManager/Utils/RichText.h"
#include "PlinkardTools/MenuManager/Utils/SafeArea.h"
#include "support/Gestures.h"
#include "support/Test.h"

using namespace PlinkardTools::Menus;
using namespace PlinkardTools::Menus::Utils;
using Animations::AnimationService;

namespace {

class MenuControls : public testing::Test {
protected:
    void SetUp() override
    {
        manager = Spawn(R"({ "template": "UI/MenuManager" })")->GetComponent<MenuManager>();
        manager->RegisterNewMenuPrefab(Resources::Require<SceneObject>("Menus/Gallery"));
        menu = manager->GetMenu("Menu");
        menu->Show();
        // Gives the menu time to finish appearing before a test touches its controls.
        RunSeconds(0.5f);
    }

    template <class T>
    Ref<T> OnPanel(const std::string& path) const
    {
        // The path starts below the panel of the gallery's body and must exist there, as the
        // result of the search is used unchecked.
        return menu->GetTransform().Find("Body/Panel/" + path)->GetComponent<T>();
    }

    Owner listener;
    Ref<MenuManager> manager;
    Ref<Menu> menu;
};

TEST_F(MenuControls, AButtonAnswersATapUnlessInputIsBlocked)
{
    const auto resume = OnPanel<MenuButton>("Resume");
    std::string heard;
    // The listeners all append to one string, so the comparison checks their order as well as
    // their number.
    resume->AddComponent<InputDownOverGraphic>()->Down.Add(&listener, [&] { heard += "down "; });
    HapticFeedback::Played.Add(&listener, [&] { heard += "haptic "; });
    resume->Clicked.Add(&listener, [&] { heard += "click"; });

    manager->SetActiveInput(false);
    Tap(*resume);
    EXPECT_EQ(heard, "");
    manager->SetActiveInput(true);
    Tap(*resume);
    EXPECT_EQ(heard, "down haptic click");
    // The click has begun to hide the menu, but no frame has run since, so it is hiding and not
    // yet hidden.
    EXPECT_EQ(menu->State(), Menu::States::Hide);
}

TEST_F(MenuControls, AButtonIdlesAfterAppearingUntilItIsClicked)
{
    const auto button = Spawn(R"({ "template": "UI/Button", "components": { "MenuButton": {
        "_enableAnimation": "UI/Animations/PopIn", "_activeAnimation": "UI/Animations/Pulse" } } })")
                            ->GetComponent<Button>();
    RunSeconds(3);
    // After three seconds the entrance is long over, so what still animates the button is its idle
    // animation.
    EXPECT_TRUE(AnimationService::IsAnimated(button->GetRectTransform()));
    button->Click();
    RunSeconds(1);
    EXPECT_FALSE(AnimationService::IsAnimated(button->GetRectTransform()));
    EXPECT_THAT(button->GetTransform().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(MenuControls, ASwitchSlidesAndNeverRestsHalfWay)
{
    const auto button = OnPanel<MenuSwitchButton>("Switch");
    const auto handleX = [&] { return OnPanel<RectTransform>("Switch/Handle")->AnchoredPosition().x; };
    std::vector<bool> heard;
    button->Toggled.Add(&listener, [&](bool isOn) { heard.push_back(isOn); });

    Tap(*button);
    // The handle travels between -54 and 54. Right after the tap it must be strictly between them,
    // which shows that it slides and doesn't jump.
    EXPECT_LT(std::abs(handleX()), 54);
    RunSeconds(0.3f);
    EXPECT_EQ(handleX(), 54);

    // Neither this press nor the setter after it is heard: the list at the end holds only the tap
    // and the later plain press. The handle turns round on its way and still ends exactly at 54.
    button->Press(false);
    button->SetIsOn(true);
    RunSeconds(0.3f);
    EXPECT_EQ(handleX(), 54);

    button->Press();
    // Hiding in the middle of a slide must finish it at once, or the switch would come back half
    // way.
    menu->HideImmediately();
    EXPECT_EQ(handleX(), -54);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(MenuControls, AToggleSwapsItsSpritesAndSounds)
{
    using PlinkardTools::AudioManager::AudioManager;
    FrameLoop::Start();
    AudioManager::Initialize();
    // Fetched before the tap so that its data can be read afterwards: the tap's sound is expected
    // on this same pooled player.
    const auto firstPlayer = AudioManager::GetAvailablePooledObject();
    EXPECT_EQ(OnPanel<UIImage>("Toggle/Icon")->GetSprite()->Name(), "IconClose");
    Tap(*OnPanel<MenuToggleButton>("Toggle"));
    EXPECT_EQ(OnPanel<UIImage>("Toggle/Icon")->GetSprite()->Name(), "IconCheck");
    EXPECT_EQ(firstPlayer->Data->Name(), "ButtonSound");
}

TEST(MenuSafeArea, KeepsClearOfTheNotchAndTheBannerInCanvasUnits)
{
    Screen::SetMetrics({.size = {540, 1170}, .nativeSize = {}, .insets = {0, 10, 0, 40}});
    const auto area = Spawn(R"({ "template": "UI/Menu" })")->GetComponentInChildren<SafeArea>();
    RectTransform& rect = RectTransform::Of(*area);
    // A margin of the area's own, which the layout has to keep when it sets the others.
    rect.SetOffsetMin({30, 0});
    // Lets the first layout happen before the listener is added, so that only the banner's change
    // is counted.
    RunFrames(2);
    int layouts = 0;
    SafeArea::OnSafeAreaChanged.Add(area.Get(), [&] { ++layouts; });

    SafeArea::AdsHeightChanged(75);
    RunFrames(3);
    // The canvas is twice the screen, so the banner's 75 becomes 150 and the upper inset of 40
    // becomes 80. The relative rectangle below also adds the lower inset: 150 + 20 = 170, and 2340
    // - 80 - 170 = 2090.
    EXPECT_THAT(rect.OffsetMin(), IsNear(Vec2(30, 150)));
    EXPECT_THAT(rect.OffsetMax(), IsNear(Vec2(0, -80)));
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(area->GetScreenSafeAreaRelative({1080, 2340}), (Rect{0, 170, 1080, 2090}));
}

TEST(RichTextBuilder, WritesTimesAmountsAndTags)
{
    using RichText::ClampTypes;
    // Amounts are clamped before the suffix is chosen: 9999.9 is cut to 9999 and stays plain, but
    // rounded up it is 10000 and becomes 10.0 K. The digit after the point is cut as well, so
    // 1234567 gives 1234.5 K. Rounding takes a half to the even number, so 2.5 gives 2, and times
    // round up, so 65.2 seconds read 1:06.
    const std::pair<std::string, std::string> cases[] = {
        {RichText::GetTimeString(65.2f), "1:06"},
        {RichText::GetTimeString(59, RichText::TimeFormats::FourDigits), "00:59"},
        {RichText::GetCurrencyString(9999.9f), "9999"},
        {RichText::GetCurrencyString(9999.9f, true, ClampTypes::Ceil), "10.0 K"},
        {RichText::GetCurrencyString(2.5f, true, ClampTypes::Round), "2"},
        {RichText::GetCurrencyString(1234567), "1234.5 K"},
        {RichText::GetCurrencyString(10000, false), "10000"},
        {RichText::Color(RichText::Bold("x"), Color::Red), "<color=#FF0000FF><b>x</b></color>"},
        {RichText::FontSize(1.5f), "<size=150%>"},
        {RichText::VerticalOffset(-0.05f), "<voffset=-0.05em>"},
        {RichText::GetLeftIconedValue(5, "Coin"), R"(<size=150%><sprite name="Coin"><size=100%><voffset=0.25em> 5)"},
        {RichText::GetRightIconedValue("x", 7, 1.5f),
         R"(<voffset=1.50em>x</voffset> <size=150%><sprite index="7"><size=100%>)"},
    };
    for (const auto& [built, expected] : cases)
        EXPECT_EQ(built, expected);
}

} // namespace
