/*
 * Checks where a child rectangle ends up inside a parent of known size, first as content places it
 * and then after the parent, the child or their link changes. Most tests get their pair from
 * ChildWith, whose parent makes expected corners read as plain coordinates. ExpectCorners reads
 * the layout back straight after a change, with no frame run in between; the tween test is the one
 * that needs frames.
 */
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITweens.h"

#include "support/Test.h"

namespace {

/// A child with those fields, in a parent of 1000 by 2000 whose bottom left corner is the world's origin.
RectTransform& ChildWith(const std::string& fields)
{
    const auto parent = Spawn(R"({"components": {"RectTransform": {"size": [1000, 2000], "pivot": 0}},
        "children": [{"components": {"RectTransform": )" +
                              fields + "}}]}");
    return *RectTransform::From(&parent->GetTransform().Child(0));
}

void ExpectCorners(const RectTransform& rect, Vec2 min, Vec2 max)
{
    EXPECT_THAT(rect.LocalToScreen(rect.GetRect().Min()), IsNear(min));
    EXPECT_THAT(rect.LocalToScreen(rect.GetRect().Max()), IsNear(max));
}

TEST(RectTransform, LiesWhereContentSaysAndStaysThereWhenImpliedValuesAreSet)
{
    struct Case {
        const char* fields;
        Vec2 min, max;
    };
    for (const auto& [fields, min, max] : {
             // The default is 100 by 100 in the middle, so 500 - 50 = 450 and 1000 - 50 = 950.
             // Margins go left, bottom, right, top: 1000 - 30 = 970 and 2000 - 40 = 1960. TopRight
             // also implies a pivot in that corner, while Left is given 0.5 and so straddles the
             // edge.
             Case{"{}", {450, 950}, {550, 1050}},
             {R"({"anchors": "Fill"})", {0, 0}, {1000, 2000}},
             {R"({"anchors": "Fill", "margins": [10, 20, 30, 40]})", {10, 20}, {970, 1960}},
             {R"({"anchors": "TopRight", "at": [-40, -40], "size": 120})", {840, 1840}, {960, 1960}},
             {R"({"anchors": "BottomRow", "size": [0, 300], "margins": [40, 0, 60, 0]})", {40, 0}, {940, 300}},
             {R"({"anchors": "Left", "pivot": 0.5})", {-50, 950}, {50, 1050}},
             {R"({"anchors": [0.1, 0.25, 0.5, 0.5]})", {100, 500}, {500, 1000}},
         }) {
        SCOPED_TRACE(fields);
        RectTransform& rect = ChildWith(fields);
        ExpectCorners(rect, min, max);
        // Writing back the offsets just read must not move the child, whatever its anchors and
        // pivot.
        rect.SetOffsets(rect.OffsetMin(), rect.OffsetMax());
        ExpectCorners(rect, min, max);
    }
}

TEST(RectTransform, RefusesUnknownAnchors)
{
    WriteContent("Bad.template.json", R"({"components": {"RectTransform": {"anchors": "Middle"}}})");
    ExpectLog("no anchors named \"Middle\"");
    EXPECT_FALSE(Resources::Load<SceneObject>("Bad"));
}

TEST(RectTransform, FollowsItsParentAtOnceAndTellsOnlyOfNewSizes)
{
    RectTransform& rect = ChildWith(R"({"anchors": "TopRow"})");
    RectTransform& parent = *RectTransform::From(rect.Parent().Get());
    int resizes = 0;
    rect.Resized.Add(&rect, [&] { ++resizes; });

    // Axis 1 is the height. The child keeps its own 100 and hangs from the new top, from 400 to
    // 500, so no resize is told.
    parent.SetSize(1, 500);
    ExpectCorners(rect, {0, 400}, {1000, 500});
    EXPECT_EQ(resizes, 0);

    // The row stretches with the width, which is the first resize; moving its left and bottom
    // edges is the second.
    parent.SetSize(0, 300);
    rect.SetOffsetMin({20, -50});
    ExpectCorners(rect, {20, 450}, {300, 500});
    EXPECT_EQ(resizes, 2);
}

TEST(RectTransform, KeepsItsAnchoredPositionInStepWithItsPosition)
{
    RectTransform& rect = ChildWith(R"({"anchors": "TopRight"})");
    rect.SetPosition({900, 1800, 0});
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-100, -200)));

    RectTransform& other = ChildWith("{}");
    // The anchored position (-100, -200) is kept, now from the other's top right corner at (550,
    // 1050).
    rect.SetParent(other, Keep::Local);
    EXPECT_THAT(rect.Position(), IsNear(Vec3(450, 850, 0)));

    rect.SetParent(other.Parent(), Keep::World);
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(-550, -1150)));
}

TEST(RectTransform, ACopyOfATemplateTakesItsPlaceUnderItsParent)
{
    WriteContent("Badge.template.json", R"({"components": {"RectTransform": {"anchors": "Top", "at": [0, -10]}}})");
    const auto badge = Instantiate(Resources::Require<RectTransform>("Badge"), ChildWith(R"({"anchors": "Fill"})"));
    ExpectCorners(*badge, {450, 1890}, {550, 1990});
}

TEST(RectTransform, SlidesAlongOneAxisWithoutHoldingTheOther)
{
    RectTransform& rect = ChildWith("{}");
    Tweens::AnchoredMoveY(rect, 80, 0.2f);
    RunFrames(3);
    // The tween must write y alone, or it would put x back to 0.
    rect.SetAnchoredPosition({30, 0});
    RunSeconds(0.2f);
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(30, 80)));
}

} // namespace
