/*
 * Probes the extension helpers at their edges: text for numbers, division and remapping, seeded
 * shuffles, copying of components, and texture files. The tests share no state and mostly call
 * plain functions with literal input. The component test builds a small parent and child, and the
 * texture test writes to a scratch folder whose contents build up from line to line, so its steps
 * depend on their order.
 */
#include "PlinkardTools/Core/Extensions/CollisionX.h"
#include "PlinkardTools/Core/Extensions/ColorX.h"
#include "PlinkardTools/Core/Extensions/ComponentX.h"
#include "PlinkardTools/Core/Extensions/LayerMaskX.h"
#include "PlinkardTools/Core/Extensions/ListX.h"
#include "PlinkardTools/Core/Extensions/MathX.h"
#include "PlinkardTools/Core/Extensions/ObjectX.h"
#include "PlinkardTools/Core/Extensions/QuaternionX.h"
#include "PlinkardTools/Core/Extensions/RectTransformX.h"
#include "PlinkardTools/Core/Extensions/RectX.h"
#include "PlinkardTools/Core/Extensions/SceneObjectX.h"
#include "PlinkardTools/Core/Extensions/StringX.h"
#include "PlinkardTools/Core/Extensions/Texture2DX.h"
#include "PlinkardTools/Core/Extensions/TimeX.h"
#include "PlinkardTools/Core/Extensions/TransformX.h"
#include "PlinkardTools/Core/Extensions/VectorX.h"
#include "support/Test.h"

using namespace PlinkardTools;
using namespace PlinkardTools::Core::Extensions;

namespace {

TEST(StringX, ShortensNumbersAndGroupsThousands)
{
    // Digits are cut, not rounded: 12345 gives 12.34K. Decimals that come out as 00 are dropped,
    // so 1005 gives 1K. Below a thousand the decimal mark is a comma, above it a point.
    const std::pair<double, std::string> cases[] = {{0, "0"},       {0.5, "0,5"},       {999, "999"},
                                                    {1005, "1K"},   {1500, "1.50K"},    {12345, "12.34K"},
                                                    {-500, "-500"}, {1234567, "1.23M"}, {-123456, "-123.45K"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringX::ToStringFormated(number), text);
    EXPECT_EQ(StringX::GetSuffix(6), "KQ");
    EXPECT_EQ(StringX::SeparateThousands(1234567), "1 234 567");
    EXPECT_EQ(StringX::SeparateThousands(123456, "."), "123.456");
    EXPECT_EQ(StringX::SeparateThousands(-123456), "- 123 456");
}

TEST(MathX, DividesAndRemapsAtTheEdges)
{
    // The remainder takes the sign of the dividend: -7 is 2 times -3, less 1.
    EXPECT_EQ(MathX::EuclidianDivision(-7, 2).remainder, -1);
    // Dividing by zero hands back the dividend as remainder instead of failing.
    EXPECT_EQ(MathX::EuclidianDivision(7, 0).remainder, 7);
    EXPECT_EQ(MathX::Remap(5, 0, 10, 100, 200), 150);
    // Input beyond the source range is held at its end.
    EXPECT_EQ(MathX::Remap(20, 0, 10, 100, 200), 200);
    // An empty source range gives the low end of the target, with no division by zero.
    EXPECT_EQ(MathX::Remap(3, 1, 1, 0, 9), 0);
}

TEST(ListX, ConsecutiveSeedsDealEveryElementOnceARound)
{
    const std::vector<int> deck{1, 2, 3, 4, 5};
    std::vector<int> rounds[2];
    // Seeds 0 to 4 deal the first round and 5 to 9 the second; each round must hold the whole
    // deck, in a different order.
    for (int seed = 0; seed < 10; ++seed)
        rounds[seed / 5].push_back(ListX::ShuffleRandomItem(deck, seed));
    EXPECT_THAT(rounds, testing::Each(testing::UnorderedElementsAreArray(deck)));
    EXPECT_NE(rounds[0], rounds[1]);
    EXPECT_THROW(ListX::RandomItem(std::vector<int>()), std::out_of_range);
}

struct Lamp final : Component {
    // Only watts is declared, so copying skips the enabled flag.
    static void Describe(TypeBuilder<Lamp>& type) { type.Field("watts", &Lamp::watts); }

    int watts = 0;
};

TEST(SceneObjectX, CopiesOnlyTheFieldsThatAComponentDeclares)
{
    const auto lamp = Spawn<Lamp>();
    lamp->watts = 40;
    lamp->SetEnabled(false);
    // The shelf is a child of the lamp, which the clean-up at the end depends on.
    const auto shelf = SceneObject::Create("Shelf", lamp->GetTransform());
    shelf->GetTransform().SetPosition({5, 0, 0});

    const auto copy = SceneObjectX::CopyComponent(*shelf, lamp);
    EXPECT_EQ(copy->watts, 40);
    EXPECT_TRUE(copy->IsEnabled());
    // A Transform is no source for a Lamp, so the copy is refused.
    EXPECT_FALSE(ComponentX::CopyFieldsOf(copy, shelf->GetTransform()));
    // From x 4 the shelf at 5 is one unit away, the first lamp four.
    EXPECT_EQ(SceneObjectX::FindClosestObjectsOfType<Lamp>({4, 0, 0}), copy);

    TransformX::SafeDestroyChildrenOfType<Lamp>(lamp->GetTransform());
    RunFrames();
    EXPECT_FALSE(shelf);
}

TEST(Texture2DX, SavesByTypeOrExtensionAndLoadsOnlyImages)
{
    using namespace Texture2DX;
    const Path folder = ScratchFolder() / "Shots";
    const auto orange = ColorX::ToTexture2D(ColorX::HexToColor("FF8000"), 3, 2);

    EXPECT_TRUE(SaveTexture2D(orange, folder, "a", EEncodingType::PNG));
    // Prefix, name and suffix are joined ahead of the extension, giving my-b-2.tga.
    EXPECT_TRUE(SaveTexture2D(orange, folder, "my-", "b.tga", "-2"));
    EXPECT_FALSE(SaveTexture2D(orange, folder / "c.bmp"));
    // The file exists and may not be replaced.
    EXPECT_FALSE(SaveTexture2D("junk", folder / "a.png", EraseIfExist::No));
    // Text is written as it stands, even under an image extension.
    EXPECT_TRUE(SaveTexture2D("junk", folder / "junk.png"));

    // Hex 80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_THAT(LoadTexture2D(folder / "a.png")->GetImage().Pixel(2, 1), IsNear(Color{1, 0.5f, 0}, 0.01f));
    EXPECT_TRUE(LoadTexture2D(folder, "my-b-2", EEncodingType::TGA));
    // The folder holds three files, but junk.png does not decode.
    EXPECT_EQ(LoadAllTexture2D(folder).value().size(), 2u);
    EXPECT_FALSE(LoadAllTexture2D(folder / "Missing"));

    // a.png is a file, so it cannot serve as the folder for d.png.
    ExpectLog("d.png");
    EXPECT_FALSE(SaveTexture2D(orange, folder / "a.png", "d.png"));
}

} // namespace
