/*
 * Checks how an image is cut into triangles by asking which texture coordinates show at a chosen
 * point. ImageOf makes an image with a given size and border, and Sample draws it and collects one
 * result for each triangle over the point. One result means the point is painted once, and none
 * means it is bare, so the tests do not depend on how the mesh is split.
 */
#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/UIImage.h"

#include "support/Test.h"

namespace {

/// An image of a 40 by 40 sprite, with its own bottom left corner at the origin.
Ref<UIImage> ImageOf(Vec2 size, float border)
{
    const auto image = Spawn(R"({"components": {"UIImage": {}}})")->GetComponent<UIImage>();
    const auto sprite = Sprite::FromTexture(Texture::FromImage(Image({40, 40})));
    sprite->border = Vec4(border);
    image->SetSprite(sprite);
    image->GetRectTransform().SetPivot({0, 0});
    image->GetRectTransform().SetSize(size);
    return image;
}

/// The texture coordinates of each triangle that covers the point.
std::vector<Vec2> Sample(const UIImage& image, Vec2 point)
{
    DrawList list;
    image.Draw(list, {}, Color::White);
    std::vector<Vec2> samples;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
        const DrawVertex a = corner(0), b = corner(1), c = corner(2);
        // The triangle's two edges are the columns of the matrix, so its inverse turns the offset
        // from corner a into weights along those edges.
        const glm::mat2 edges{Vec2(b.position - a.position), Vec2(c.position - a.position)};
        const Vec2 weights = glm::inverse(edges) * (point - Vec2(a.position));
        // The bounds are inclusive, so a point on an edge shared by two triangles is returned
        // twice. Choose test points off such edges.
        if (weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1)
            samples.push_back(a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y);
    }
    return samples;
}

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UIImage, SlicedKeepsItsCornersAndShrinksThemEvenlyWhenTheyDoNotFit)
{
    const auto image = ImageOf({200, 100}, 10);
    // Corners keep their size in pixels: 4 / 40 = 0.1 and 8 / 40 = 0.2.
    EXPECT_THAT(Sample(*image, {4, 8}), ElementsAre(IsNear(Vec2(0.1f, 0.2f))));
    // The middle stretches from 20 texels to 80 units, so y = 30 is 10 + 20 / 4 = 15 texels up,
    // and 15 / 40 = 0.375.
    EXPECT_THAT(Sample(*image, {196, 30}), ElementsAre(IsNear(Vec2(0.9f, 0.375f))));

    // Two borders of 10 need 20 but the height is 10, so both axes shrink by half, though the
    // width would fit. Point (2, 4) therefore shows what (4, 8) did.
    image->GetRectTransform().SetSize(1, 10);
    EXPECT_THAT(Sample(*image, {2, 4}), ElementsAre(IsNear(Vec2(0.1f, 0.2f))));
}

TEST(UIImage, PreservesItsAspectInTheMiddleOfItsRectangle)
{
    const auto image = ImageOf({200, 100}, 0);
    image->SetPreserveAspect(true);
    // The square picture becomes 100 by 100 and spans x from 50 to 150, so 49 just misses it and
    // 60 is a tenth of the way in.
    EXPECT_THAT(Sample(*image, {49, 20}), IsEmpty());
    EXPECT_THAT(Sample(*image, {60, 20}), ElementsAre(IsNear(Vec2(0.1f, 0.2f))));
}

TEST(UIImage, FillingUncoversTheWholePictureBitByBit)
{
    using enum FillMethod;
    struct Case {
        FillMethod method;
        Vec2 point;
        float reachedAt;
    };
    for (const float border : {0.0f, 10.0f}) {
        const auto image = ImageOf({100, 100}, border);
        // Straight fills reach a point at its distance from the starting edge. Turning fills start
        // at the top and go round the centre: (83, 71) is 33 right and 21 up, about 57.5 degrees
        // clockwise, and 57.5 / 360 = 0.16. Counterclockwise gives the rest, 0.84.
        for (const auto& [method, point, reachedAt] : {Case{LeftToRight, {31, 4}, 0.31f},
                                                       {RightToLeft, {31, 4}, 0.69f},
                                                       {BottomToTop, {31, 4}, 0.04f},
                                                       {TopToBottom, {31, 4}, 0.96f},
                                                       {Clockwise, {83, 71}, 0.16f},
                                                       {Clockwise, {69, 4}, 0.438f},
                                                       {Clockwise, {31, 4}, 0.562f},
                                                       {CounterClockwise, {31, 4}, 0.438f},
                                                       {CounterClockwise, {83, 71}, 0.84f}}) {
            image->SetFillMethod(method);
            image->SetFillAmount(1);
            // The full picture serves as reference, so a partial fill has to uncover the picture
            // in place and not squeeze it.
            const Vec2 uv = Sample(*image, point).at(0);
            for (const float amount : {0.0f, reachedAt - 0.01f, reachedAt + 0.01f, 0.5f, 0.99f}) {
                SCOPED_TRACE(EnumName(method) + " " + std::to_string(amount));
                image->SetFillAmount(amount);
                if (amount > reachedAt)
                    EXPECT_THAT(Sample(*image, point), ElementsAre(IsNear(uv)));
                else
                    EXPECT_THAT(Sample(*image, point), IsEmpty());
            }
        }
    }
}

} // namespace
