/*
 * Draws discs, lines, trails and sprites into a list and measures the triangles that come out:
 * their area, their extent and the colour at a place. Drawing does this for each test, so the
 * tests speak of shapes and not of vertices. It draws once, when it is made, so a test that
 * changes a shape has to make a new one to see the change.
 */
#include "Engine/Graphics/Bounds.h"
#include "Engine/Graphics/Effects/DiscShape.h"
#include "Engine/Graphics/Effects/LineShape.h"
#include "Engine/Graphics/Effects/SpriteRenderer.h"
#include "Engine/Graphics/Effects/Trail.h"
#include "support/Test.h"

namespace {

/// What a drawable adds when it is seen along the z axis, at a thousand pixels to a unit.
class Drawing {
public:
    explicit Drawing(Drawable& drawable)
    {
        DrawView view;
        view.pixelSize = Vec2(2000);
        drawable.Draw(_list, view);
    }

    // Adds up half the cross product of two sides for each three indices. Triangles that overlap
    // count twice, so the sum also shows whether a shape covers any place more than once.
    float Area() const
    {
        float area = 0;
        const auto corner = [&](std::size_t i) { return _list.Vertices()[_list.Indices()[i]].position; };
        for (std::size_t i = 0; i < _list.Indices().size(); i += 3)
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

    // If nothing was drawn the bounds stay empty, which is how a test tells that a shape vanished.
    Bounds Extent() const
    {
        Bounds bounds;
        for (const DrawVertex& vertex : _list.Vertices())
            bounds.Include(vertex.position);
        return bounds;
    }

    // Gives the colour of the nearest vertex, without blending, so the point should lie at or near
    // a corner of the shape. Something must have been drawn, since the least of an empty range is
    // undefined.
    Color ColorNear(Vec3 point) const
    {
        const auto distance = [&](const DrawVertex& vertex) { return glm::distance(vertex.position, point); };
        return std::ranges::min(_list.Vertices(), {}, distance).color.ToColor();
    }

private:
    DrawList _list;
};

TEST(DiscShape, CoversTheAreaThatItsMeasuresSay)
{
    struct Case {
        const char* fields;
        float areaInPi;
    };
    // The radius is 1 and the thickness is laid half to each side. At 0.5 the ring runs from 0.75
    // to 1.25, and 1.5625 - 0.5625 is 1. At 4 the inner edge stops at the centre and the outer is
    // 3, hence 9. Half a ring is 0.5, and its two caps are half discs of radius 0.25, which add
    // 0.0625. An end angle beyond a full turn gives one closed ring without caps, and an arc of no
    // length gives nothing, caps or not.
    for (const auto [fields, areaInPi] : {
             Case{R"("filled": true)", 1},
             {R"("thickness": 0.5)", 1},
             {R"("thickness": 4)", 9},
             {R"("thickness": 0)", 0},
             {R"("thickness": 0.5, "startAngle": 90, "endAngle": 180)", 0.25f},
             {R"("thickness": 0.5, "endAngle": -90)", 0.25f},
             {R"("thickness": 0.5, "endAngle": 900, "roundCaps": true)", 1},
             {R"("thickness": 0.5, "endAngle": 180, "roundCaps": true)", 0.5625f},
             {R"("thickness": 0.5, "endAngle": 0, "roundCaps": true)", 0},
         }) {
        const auto object = Spawn(fmt::format(R"({{"components": {{"DiscShape": {{{}}}}}}})", fields));
        EXPECT_NEAR(Drawing(*object->GetComponent<DiscShape>()).Area() / Math::Pi, areaInPi, 0.005f) << fields;
    }
}

TEST(DiscShape, RunsFromXTowardsYAndBlendsOutwardsOrAlongItsArc)
{
    const auto disc = Spawn<DiscShape>();
    // The ring now runs from 0.5 to 1.5. The quarter from x to y lies wholly in positive x and y,
    // so its least corner is the origin.
    disc->thickness = 1;
    disc->SetEndRadians(Math::Pi / 2);
    disc->SetColor(Color::Blue);
    disc->SetStartColor(Color::Red);
    EXPECT_THAT(Drawing(*disc).Extent().min, IsNear(Vec3(0)));
    EXPECT_THAT(Drawing(*disc).Extent().max, IsNear(Vec3(1.5f, 1.5f, 0)));
    EXPECT_EQ(Drawing(*disc).ColorNear({0, 0.5f, 0}), Color::Red);
    EXPECT_EQ(Drawing(*disc).ColorNear({1.5f, 0, 0}), Color::Blue);

    // The same two points swap colours: (0, 0.5) was on the inner edge and is now at the arc's
    // end, and (1.5, 0) was on the outer edge and is now at its start.
    disc->gradient = DiscGradient::AlongArc;
    EXPECT_EQ(Drawing(*disc).ColorNear({0, 0.5f, 0}), Color::Blue);
    EXPECT_EQ(Drawing(*disc).ColorNear({1.5f, 0, 0}), Color::Red);
}

TEST(LineShape, LiesOnTheGroundWhenFlatAndIsNothingWithoutLength)
{
    const auto line = Spawn<LineShape>();
    // The pitch lays the line's y along world z, from 0.5 to 6. Half the thickness, 0.1, is added
    // to each side, and by the round caps also to both ends.
    line->GetTransform().SetLocalEulerAngles({90, 0, 0});
    line->start = {0, 0.5f, 0};
    line->end = {0, 6, 0};
    line->thickness = 0.2f;
    line->flat = true;
    line->roundCaps = true;
    line->SetEndColor(Color::Red);
    const Drawing drawing(*line);
    EXPECT_THAT(drawing.Extent().min, IsNear(Vec3(-0.1f, 0, 0.4f)));
    EXPECT_THAT(drawing.Extent().max, IsNear(Vec3(0.1f, 0, 6.1f)));
    EXPECT_EQ(drawing.ColorNear({0, 0, 0}), Color::White);
    EXPECT_EQ(drawing.ColorNear({0, 0, 6}), Color::Red);

    // Without length there is no direction to draw in, and the caps alone must not leave a dot.
    line->end = line->start;
    EXPECT_TRUE(Drawing(*line).Extent().IsEmpty());
}

TEST(Trail, SpansItsLifetimeOfTravelAndShrinksToNothingAtRest)
{
    const auto trail = Spawn<Trail>();
    trail->lifetime = 0.5f;
    trail->spacing = 0.25f;
    const auto travel = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            // The object moves before the frame runs, so the trail sees the new position in that
            // frame. A step is 0.1 units, at 6 units a second.
            trail->GetTransform().SetPosition(trail->GetTransform().Position() + Axis::Right * 6.0f * FrameTime);
            RunFrames();
        }
    };
    travel(60);
    // Half a second at 6 units a second is 3, although the object has travelled 6 by now.
    EXPECT_THAT(Drawing(*trail).Extent().Size(), IsNear(Vec3(3, 0.1f, 0)));
    RunSeconds(0.6f);
    EXPECT_EQ(Drawing(*trail).Area(), 0);

    travel(60);
    trail->Clear();
    trail->GetTransform().SetPosition({-50, 0, 0});
    // The first of the 11 frames only sets the new start, and the other ten span 1 unit. A link to
    // the place before the jump would make it about 50 longer.
    travel(11);
    EXPECT_NEAR(Drawing(*trail).Extent().Size().x, 1, 1e-3f);
}

TEST(SpriteRenderer, IsAsLargeAsItsSpriteAndCanFaceTheCamera)
{
    const auto renderer = Spawn<SpriteRenderer>();
    // At a hundred pixels to a unit the sprite is 2 by 1, and 4 by 2 after the scale.
    renderer->sprite = Sprite::FromTexture(Texture::FromImage(Image(200, 100)));
    renderer->GetTransform().SetLocalPose({}, FromEuler({90, 0, 0}), Vec3(2));
    EXPECT_THAT(Drawing(*renderer).Extent().Size(), IsNear(Vec3(4, 0, 2)));
    // The pitch had laid the sprite in the xz plane. Facing the camera, it keeps its size but
    // stands in xy.
    renderer->facesCamera = true;
    EXPECT_THAT(Drawing(*renderer).Extent().Size(), IsNear(Vec3(4, 2, 0)));
}

} // namespace
