/*
 * Puts upgrade offers on a card built from its prefab under a fresh canvas, and reads back what a
 * player would see there. The fixture boils the card's active children down to short strings and
 * lists, so a test can compare a whole row at once. One card takes several offers in turn, since
 * anything left over from an earlier offer can show only on a card that has been used.
 */
#include "_Game/Hud/Effects/EffectView.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Weapons/Effects/EffectTest.h"
#include "support/Gestures.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EffectCard : public EffectTest {
protected:
    void SetUp() override
    {
        EffectTest::SetUp();
        const auto canvas = Spawn(R"({ "components": { "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {} } })");
        card = Instantiate(Resources::Require<EffectView>("Hud/EffectCard"), canvas->GetTransform());
    }

    template <class T>
    T& Part(std::string_view name)
    {
        return *card->GetTransform().Find(fmt::format("Face/{}", name))->GetComponent<T>();
    }

    /// What is shown under a part, in order.
    template <class T>
    std::vector<Ref<T>> Shown(std::string_view name)
    {
        std::vector<Ref<T>> shown;
        for (const Ref<Transform> child : Part<Transform>(name).Children()) {
            // Children that are inactive, themselves or through a parent, are passed over, so a
            // row that is switched off comes back empty.
            if (child->GetSceneObject().IsActiveInHierarchy())
                shown.push_back(child->GetComponent<T>());
        }
        return shown;
    }

    /// "*" for a star that is held, "+" for the one on offer and "-" for a blank.
    std::string Stars()
    {
        std::string stars;
        // The sprite is asked first, so a blank is "-" whatever its alpha. Only a "Star" is then
        // told apart by alpha, where below 1 means on offer.
        for (const auto star : Shown<UIImage>("Tier"))
            stars += star->GetSprite()->Name() != "Star" ? '-' : star->Alpha() < 1 ? '+' : '*';
        return stars;
    }

    std::vector<std::string> Stats()
    {
        std::vector<std::string> lines;
        for (const auto line : Shown<Text>("Stats"))
            lines.push_back(line->GetText());
        return lines;
    }

    Ref<EffectView> card;
};

} // namespace

TEST_F(EffectCard, ShowsWhatIsNewOrWhatImprovesAndNothingOfItsLastOffer)
{
    card->Initialize(Upgrade("Elements/Frost3"));
    // Two tiers held, the third on offer and two blanks.
    EXPECT_EQ(Stars(), "**+--");
    EXPECT_THAT(Stats(),
                ElementsAre("Duration <sprite name=Arrow_Improvements>", "Slow <sprite name=Arrow_Improvements>"));
    EXPECT_FALSE(Part<Text>("Description").IsEnabled());
    EXPECT_FALSE(Part<UIImage>("New").IsEnabled());

    card->Initialize(Upgrade("Enchants/PistolFire"));
    EXPECT_EQ(Stars(), "");
    EXPECT_THAT(Stats(), IsEmpty());
    EXPECT_TRUE(Part<Text>("Description").IsEnabled());
    EXPECT_TRUE(Part<UIImage>("New").IsEnabled());
    EXPECT_TRUE(Part<UIImage>("Addon").IsEnabled());

    // The stars must come back after an offer that had none, and the enchant's addon must go.
    card->Initialize(Upgrade("Gear/Vitality2"));
    EXPECT_EQ(Stars(), "*+---");
    EXPECT_THAT(Stats(), IsEmpty());
    EXPECT_TRUE(Part<Text>("Description").IsEnabled());
    EXPECT_FALSE(Part<UIImage>("Addon").IsEnabled());
    EXPECT_EQ(Part<UIImage>("").GetSprite()->Name(), "Equipment");

    card->Initialize(Upgrade("Elements/Poison2"));
    EXPECT_THAT(Stats(), ElementsAre("Damage <sprite name=Arrow_Improvements>"));
}

TEST_F(EffectCard, AppearsAndTakesATapOnceItIsInteractable)
{
    std::vector<Ref<EffectData>> clicks;
    card->Clicked.Add(card.Get(), [&](Ref<EffectData> effect) { clicks.push_back(effect); });
    card->Initialize(Upgrade("Pickups/Tonic"));
    card->Hide();
    card->Appear();
    RunSeconds(0.5f);
    EXPECT_EQ(card->GetComponent<CanvasGroup>()->Alpha(), 1);

    // The tap of the first round must leave no click, so the list below holds the tonic once, from
    // the second.
    for (const bool interactable : {false, true}) {
        card->SetInteractable(interactable);
        Tap(*card);
    }
    EXPECT_THAT(clicks, ElementsAre(Upgrade("Pickups/Tonic")));
}
