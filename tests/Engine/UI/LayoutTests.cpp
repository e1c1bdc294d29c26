/*
 * Builds layout groups from scene text, rebuilds them and compares each child's corner and size
 * with numbers worked out by hand. One helper spawns a group and lays it out once; the other reads
 * a child's rectangle. Tests that then change a size or hide children call Layout::Rebuild again
 * before they look, except the last, which leaves it to the canvas and its frame. Positions count
 * from the group's bottom left corner.
 */
#include "Engine/UI/Layout/Layout.h"

#include "support/Test.h"

namespace {

/// An object with those components, pivoted on its bottom left corner and laid out once.
RectTransform& Group(const std::string& size, const std::string& components, const std::string& children)
{
    // The pieces are pasted into the text as they are, so size may be one number or a pair, and
    // components must be a list of JSON fields without outer braces.
    const auto object = Spawn(R"({"components": {"RectTransform": {"pivot": 0, "size": )" + size + "}, " + components +
                              R"(}, "children": [)" + children + "]}");
    Layout::Rebuild(object->GetTransform());
    return *object->GetComponent<RectTransform>();
}

void ExpectAt(const Transform& item, Vec2 min, Vec2 size)
{
    const RectTransform& rect = RectTransform::Of(item);
    EXPECT_THAT(rect.LocalToScreen(rect.GetRect().Min()), IsNear(min));
    EXPECT_THAT(rect.Size(), IsNear(size));
}

TEST(Layout, ARowAlignsItsChildrenInsideItsPaddingAndPassesOverTheHiddenAndTheExempt)
{
    const RectTransform& row = Group("[500, 200]", R"("HorizontalLayoutGroup":
        {"spacing": 10, "padding": [1, 2, 30, 40], "alignment": "TopRight"})",
                                     R"(
        {"components": {"RectTransform": {"anchors": "BottomLeft", "size": [50, 60]}}},
        {"components": {"RectTransform": {}}, "active": false},
        {"components": {"LayoutElement": {"ignoreLayout": true}}},
        {"components": {"RectTransform": {}}})");

    // The last child ends at 500 - 30 = 470, and the first ends 10 before it, at 360. Both tops
    // are at 200 - 40 = 160. The exempt child stays centred in the row.
    ExpectAt(row.Child(0), {310, 100}, {50, 60});
    ExpectAt(row.Child(2), {200, 50}, {100, 100});
    ExpectAt(row.Child(3), {370, 60}, {100, 100});
}

TEST(Layout, ARowSqueezesTowardsLeastSizesAndSharesWhatIsLeftOver)
{
    RectTransform& row = Group("100", R"("HorizontalLayoutGroup":
        {"childWidth": "Preferred", "childHeight": "Fill", "alignment": "Left"})",
                               R"(
        {"components": {"LayoutElement": {"minSize": 100, "preferredSize": 200, "flexible": 1}}},
        {"components": {"LayoutElement": {"preferredSize": 200}}},
        {"components": {"LayoutElement": {"flexible": 3}}})");

    struct Case {
        float width, first, second, spacer;
    };
    // At 800, the 400 beyond the preferred sizes is shared 1 to 3. At 250, the 150 above the least
    // sizes covers half of the 300 wanted, so the first gets 100 + 50 and the second 100. At 50,
    // the least size of 100 holds and overflows.
    for (const auto& [width, first, second, spacer] : {Case{800, 300, 200, 300}, {250, 150, 100, 0}, {50, 100, 0, 0}}) {
        SCOPED_TRACE(width);
        row.SetSize({width, 30});
        Layout::Rebuild(row);
        ExpectAt(row.Child(0), {0, 0}, {first, 30});
        ExpectAt(row.Child(1), {first, 0}, {second, 30});
        ExpectAt(row.Child(2), {first + second, 0}, {spacer, 30});
    }
}

TEST(Layout, AColumnSharesItsLengthEquallyFromTheTop)
{
    const RectTransform& column =
        Group("[100, 210]", R"("VerticalLayoutGroup": {"childHeight": "Fill", "spacing": 10})",
              R"({"components": {"RectTransform": {"size": 20}}},
                                           {"components": {"RectTransform": {"size": 300}}})");
    // Each gets (210 - 10) / 2 = 100 of the height. Widths are not controlled, so the wider child
    // is centred and sticks out by 100 on both sides.
    ExpectAt(column.Child(0), {40, 110}, {20, 100});
    ExpectAt(column.Child(1), {-100, 0}, {300, 100});
}

TEST(Layout, NestedFittersAndAWrappingGridSettleInOneRound)
{
    RectTransform& column = Group("[210, 0]", R"("VerticalLayoutGroup": {"childWidth": "Fill", "padding": [0, 5, 0, 5]},
        "ContentSizeFitter": {"vertical": true})",
                                  R"(
        {"components": {"GridLayoutGroup": {"cellSize": [100, 50], "spacing": 10},
                        "ContentSizeFitter": {"vertical": true}},
         "children": [{"components": {"RectTransform": {}}}, {"components": {"RectTransform": {}}},
                      {"components": {"RectTransform": {}}}]})");
    const Transform& grid = column.Child(0);

    // Two cells fill a line exactly, 100 + 10 + 100 = 210, so three need two lines: 50 + 10 + 50,
    // plus 10 of padding, is 120. The grid must know its width before its height can be found.
    ExpectAt(column, {0, 0}, {210, 120});
    ExpectAt(grid.Child(1), {110, 65}, {100, 50});
    ExpectAt(grid.Child(2), {0, 5}, {100, 50});

    column.SetSize(0, 20);
    Layout::Rebuild(column);
    // Three lines of 50, two gaps of 10 and the padding make 180.
    EXPECT_FLOAT_EQ(column.Size().y, 180) << "one column, however narrow";

    for (const Ref<Transform>& cell : grid.Children())
        cell->GetSceneObject().SetActive(false);
    Layout::Rebuild(column);
    // A grid with no visible cells has no height, which leaves the padding of 5 + 5.
    EXPECT_FLOAT_EQ(column.Size().y, 10);
}

TEST(Layout, ACanvasLaysOutANewChildInTheSameFrame)
{
    const auto canvas = Spawn(R"({"components": {"Canvas": {}, "VerticalLayoutGroup": {"alignment": "BottomLeft"}}})");
    const auto item = SceneObject::Create<RectTransform>("Item", canvas->GetTransform());
    // Without layout the item would sit in the centre of the canvas, not in its corner.
    RunFrames();
    ExpectAt(item->GetTransform(), {0, 0}, {100, 100});
}

} // namespace
